#!/usr/bin/env python3
"""scripts/check-control-names.py on a small tree: each control name spelled as a literal is
named with its file and line, and what only looks like one passes."""

import subprocess
import sys
import tempfile
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check-control-names.py"

HEADER = '''#pragma once
inline constexpr char GameShootButton[] = "GameShootButton";
inline std::string WinStar(int i) { return "WinStar" + std::to_string(i); }
inline std::string ShopBuyButton(data::Bird b) { return "ShopBuyButton" + Name(b); }
'''
ENUMS = "enum class Bird : std::int32_t { Pigeon = 0, Crow = 1 };\n"

# (file, the line of code, the name complained of, or None where the check allows it)
CASES = [
    ("src/app/sim/Bot.cpp", 'input.Find<Button>("GameShootButton");', "GameShootButton"),
    ("tests/e2e/A.cpp", 'Press("ShopBuyButtonCrow");', "ShopBuyButtonCrow"),
    ("tests/e2e/A.cpp", 'Object("WinStar2");', "WinStar2"),
    ("src/scene/ScreenTour.cpp", 'Press("ShopBuyButton" + bird);', "ShopBuyButton"),
    ("src/scene/B.cpp", "char q = '\"'; Press(\"GameShootButton\");", "GameShootButton"),
    ("src/scene/B.cpp", 'Box("ShopBuyButtonPanel" + name);', None),
    ("src/scene/B.cpp", 'Press("GameShootButtons");', None),
    ("src/scene/B.cpp", '// Press("GameShootButton") drops', None),
    ("src/scene/B.cpp", '/* "GameShootButton" */ Press(controls::GameShootButton);', None),
    ("src/scene/B.cpp", 'auto json = R"({"GameShootButton": 1})";', None),
    ("bench/C.cpp", 'Press("GameShootButton");', None),
]


def main():
    failures = []
    for number, (file, code, name) in enumerate(CASES, 1):
        with tempfile.TemporaryDirectory() as root:
            for rel, text in (("src/scene/ControlNames.h", HEADER), ("src/data/Enums.h", ENUMS),
                              (file, f"#include <x>\n\n{code}\n")):
                path = Path(root) / rel
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
            (Path(root) / "tests").mkdir(exist_ok=True)
            run = subprocess.run([sys.executable, str(SCRIPT), root], capture_output=True, text=True)
            if name is None:
                if run.returncode != 0:
                    failures.append(f"case {number}: {file}: {code} passes, got {run.stdout!r}")
            elif run.returncode == 0 or not run.stdout.startswith(f'{file}:3: control name "{name}"'):
                failures.append(f"case {number}: {file}: {code}: wanted {file}:3 naming {name},"
                                f" got rc {run.returncode}: {run.stdout!r}")
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
