#!/usr/bin/env python3
"""Fails, naming file and line, on a C++ file under src/ or tests/ that spells a control's
name (docs/controls.md) as a string literal instead of using src/scene/ControlNames.h, so
that renaming a control is a compile error everywhere it is used. Run by scripts/lint;
`scripts/check-control-names.py [ROOT]` alone works too."""

import re
import sys
from pathlib import Path

HEADER = Path("src/scene/ControlNames.h")
ENUMS = Path("src/data/Enums.h")

STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
RAW = re.compile(r'R"([^(\s]*)\((.*?)\)\1"', re.S)


def names(root):
    """The header's names, and the prefixes of its numbered and per-bird families."""
    text = (root / HEADER).read_text()
    fixed = set(re.findall(r'constexpr char \w+\[\] = "(\w+)";', text))
    families = set(re.findall(r'return "(\w+)" \+', text))
    return fixed, families


def bird_names(root):
    match = re.search(r"enum class Bird\b[^{]*\{([^}]*)\}", (root / ENUMS).read_text())
    return set(re.findall(r"(\w+)\s*=", match.group(1))) if match else set()


def literals(text):
    """(line, contents) of each string literal outside comments."""
    i, line, n = 0, 1, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += text.count("\n", i, end)
            i = end
        elif c == "'":
            match = re.compile(r"'(?:[^'\\\n]|\\.)*'").match(text, i)
            i = match.end() if match else i + 1
        elif text.startswith('R"', i) and not (i and (text[i - 1].isalnum() or text[i - 1] == "_")):
            match = RAW.match(text, i)
            if not match:
                i += 1
                continue
            yield line, match.group(2)
            line += match.group(0).count("\n")
            i = match.end()
        elif c == '"':
            match = STRING.match(text, i)
            if not match:
                i += 1
                continue
            yield line, match.group(1)
            i = match.end()
        else:
            if c == "\n":
                line += 1
            i += 1


def check(root):
    fixed, families = names(root)
    birds = bird_names(root)

    def is_control(value):
        if value in fixed or value in families:
            return True
        for prefix in families:
            rest = value[len(prefix):]
            if value.startswith(prefix) and (rest.isdigit() or rest in birds):
                return True
        return False

    problems = []
    for folder in ("src", "tests"):
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h") or path.relative_to(root) == HEADER:
                continue
            for line, value in literals(path.read_text(errors="replace")):
                if is_control(value):
                    where = f"{path.relative_to(root)}:{line}"
                    problems.append(f'{where}: control name "{value}" spelled out;'
                                    f" use {HEADER.name}")
    return problems


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    problems = check(root)
    for p in problems:
        print(p)
    if problems:
        print(f"control names: {len(problems)} literal(s) outside {HEADER}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
