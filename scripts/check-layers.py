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

# Inside the game, a folder includes its own and those of lower rank: data < services <
# actors < gameplay, ui < scene. The game controller owns the bird and the crowd, so the actors
# sit under gameplay and the screens that read them.
GAME_RANK = {"data/": 0, "services/": 1, "actors/": 2, "gameplay/": 3, "ui/": 3, "scene/": 4}
# The one cycle the game's design asks for: actors, gameplay and ui reach each other's
# singletons through their `Instance`, so these headers are open to all three.
INSTANCE_HEADERS = {
    "gameplay/GameController.h",
    "ui/UIManager.h",
    "ui/fx/SoundManager.h",
    "ui/fx/FxManager.h",
}
INSTANCE_USERS = {"actors/", "gameplay/", "ui/"}
# The engine's core is its bottom floor: it includes no other part of the engine (the service
# context, which installs audio, store and services, sits above them in engine/context/).
ENGINE_CORE = "engine/core/"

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


def game_folder(path):
    return next((f for f in GAME_RANK if path.startswith(f)), None)


def game_problem(rel, target):
    """Why the game file `rel` may not include the game header `target`, or None."""
    own, other = game_folder(rel), game_folder(target)
    if own == other or GAME_RANK[other] < GAME_RANK[own]:
        return None
    if target in INSTANCE_HEADERS and own in INSTANCE_USERS:
        return None
    return f"{own.rstrip('/')} code includes {other.rstrip('/')} code ({target})"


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
            elif rel.startswith(ENGINE_CORE) and not target.startswith(ENGINE_CORE):
                problems.append(f"{where}: the engine's core includes the rest of it ({target})")
            elif layer == "game" and included == "game":
                problem = game_problem(rel, target)
                if problem:
                    problems.append(f"{where}: {problem}")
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
