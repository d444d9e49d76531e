#!/usr/bin/env python3
"""Fails, naming file and line, on an #include under src/ that breaks the layering rules of
docs/architecture.md. Run by scripts/lint; `scripts/check-layers.py [ROOT]` alone works too."""

import re
import sys
from pathlib import Path

# Where each folder of src/ sits. The first matching prefix wins.
LAYERS = [
    ("backends/", "backend"),
    ("engine/", "engine"),
    ("app/", "app"),
    ("data/", "game"),
    ("gameplay/", "game"),
    ("actors/", "game"),
    ("ui/", "game"),
    ("services/", "game"),
    ("scene/", "game"),
]

# Outside libraries, by the first part of the included path.
LIBRARIES = {
    "SDL": re.compile(r"^SDL2?([_/.]|$)"),
    "Box2D": re.compile(r"^box2d/"),
    "SQLite": re.compile(r"^sqlite3\.h$"),
    "JSON": re.compile(r"^nlohmann/"),
    "Emscripten": re.compile(r"^emscripten([/.]|$)"),
    "librsvg": re.compile(r"^(librsvg|rsvg)"),
    "cairo": re.compile(r"^cairo"),
    "fontconfig": re.compile(r"^fontconfig/"),
}

# Which layers a layer may include, and which outside libraries.
MAY_INCLUDE = {
    "engine": {"engine"},
    "backend": {"engine", "backend"},
    "game": {"engine", "game"},
    "app": {"engine", "backend", "game", "app"},
}
ALL_LIBRARIES = set(LIBRARIES)
MAY_USE = {
    "engine": {"Box2D", "SQLite", "JSON"},
    "backend": ALL_LIBRARIES,
    "game": set(),
    "app": ALL_LIBRARIES,
}
# Files allowed a library their layer is not: the records and the owned-birds JSON.
EXCEPTIONS = {
    "JSON": {
        "data/JsonFields.h",
        "data/JsonFields.cpp",
        "data/RecordParser.h",
        "data/RecordParser.cpp",
        "data/BirdLevelDataWrapper.cpp",
    },
}
# A backend keeps to its own folder, and may build on the window's portable SDL code, which
# the desktop and the browser page share; that shared part includes no backend itself.
SHARED_BACKEND = "backends/sdl/"

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of(path):
    for prefix, layer in LAYERS:
        if path.startswith(prefix):
            return layer
    return None


def backend_folder(path):
    """The backend's own folder, such as "backends/sdl/": every folder under backends/ is one."""
    parts = path.split("/")
    return "/".join(parts[:2]) + "/" if len(parts) > 2 and parts[0] == "backends" else None


def check(src):
    problems = []
    files = sorted(p for p in src.rglob("*") if p.suffix in (".h", ".cpp"))
    for file in files:
        rel = file.relative_to(src).as_posix()
        layer = layer_of(rel)
        if layer is None:
            continue
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = m.group(2)
            where = f"src/{rel}:{number}"
            library = next((name for name, rx in LIBRARIES.items() if rx.search(target)), None)
            if library:
                if library not in MAY_USE[layer] and rel not in EXCEPTIONS.get(library, ()):
                    problems.append(f"{where}: {layer} code includes {library} ({target})")
                continue
            if m.group(1) == "<" or not (src / target).exists():
                continue  # the standard library, or a header beside the file
            included = layer_of(target)
            if included is None:
                continue
            if included not in MAY_INCLUDE[layer]:
                problems.append(f"{where}: {layer} code includes {included} code ({target})")
            elif layer == "backend" and included == "backend":
                own, other = backend_folder(rel), backend_folder(target)
                if own != other and other != SHARED_BACKEND:
                    problems.append(f"{where}: one backend includes another ({target})")
    return problems


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    problems = check(root / "src")
    for p in problems:
        print(p)
    if problems:
        print(f"layering: {len(problems)} include(s) break docs/architecture.md", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
