#!/usr/bin/env python3
"""scripts/check-layers.py on a small tree: each include the rules forbid is named with its
file and line, and each one they allow passes."""

import subprocess
import sys
import tempfile
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check-layers.py"

# (file, include, the complaint, or None where the rules allow it)
CASES = [
    ("engine/core/A.h", '"scene/GameLaunch.h"', "engine code includes game code"),
    ("engine/core/A.h", '"backends/sdl/GameWindow.h"', "engine code includes backend code"),
    ("engine/core/A.h", "<SDL.h>", "engine code includes SDL"),
    ("engine/store/B.cpp", "<sqlite3.h>", None),
    ("engine/physics/C.cpp", "<box2d/box2d.h>", None),
    ("gameplay/D.cpp", "<box2d/box2d.h>", "game code includes Box2D"),
    ("ui/E.cpp", "<nlohmann/json.hpp>", "game code includes JSON"),
    ("data/RecordParser.h", "<nlohmann/json.hpp>", None),
    ("data/PlayerData.cpp", "<nlohmann/json.hpp>", "game code includes JSON"),
    ("scene/F.cpp", '"backends/headless/HeadlessBackend.h"', "game code includes backend code"),
    ("scene/F.cpp", "<emscripten.h>", "game code includes Emscripten"),
    ("scene/F.cpp", '"engine/core/Engine.h"', None),
    ("backends/sdl/G.cpp", '"gameplay/GameController.h"', "backend code includes game code"),
    ("backends/sdl/G.cpp", '"backends/headless/HeadlessDevice.h"', "one backend includes another"),
    ("backends/sdl/G.cpp", "<SDL.h>", None),
    ("backends/sdl/G.cpp", '"backends/desktop/UrlOpener.h"', "one backend includes another"),
    ("backends/desktop/I.cpp", '"backends/sdl/GameWindow.h"', None),
    ("backends/web/J.cpp", '"backends/sdl/GameWindow.h"', None),
    ("backends/web/J.cpp", '"backends/desktop/UrlOpener.h"', "one backend includes another"),
    ("app/H.cpp", '"backends/sdl/GameWindow.h"', None),
    ("engine/core/A.cpp", '"engine/audio/AudioOutput.h"',
     "the engine's core includes the rest of it"),
    ("engine/context/I.cpp", '"engine/audio/AudioOutput.h"', None),
    # Inside the game: data < services < actors < gameplay, ui < scene.
    ("data/J.cpp", '"services/analytics/AnalyticsUtil.h"', "data code includes services code"),
    ("services/K.cpp", '"actors/BirdController.h"', "services code includes actors code"),
    ("services/K.cpp", '"data/PlayerData.h"', None),
    ("gameplay/L.cpp", '"actors/BirdController.h"', None),
    ("ui/M.cpp", '"actors/BirdController.h"', None),
    ("ui/M.cpp", '"scene/GameLaunch.h"', "ui code includes scene code"),
    ("scene/N.cpp", '"ui/UIManager.h"', None),
    # The exception: actors, gameplay and ui reach each other's singletons, and nothing else.
    ("actors/O.cpp", '"gameplay/GameController.h"', None),
    ("actors/O.cpp", '"ui/fx/SoundManager.h"', None),
    ("gameplay/L.cpp", '"ui/UIManager.h"', None),
    ("ui/M.cpp", '"gameplay/GameController.h"', None),
    ("actors/O.cpp", '"ui/screens/WinStars.h"', "actors code includes ui code"),
    ("gameplay/L.cpp", '"ui/screens/WinStars.h"', "gameplay code includes ui code"),
    ("ui/M.cpp", '"gameplay/CrowdBuilder.h"', "ui code includes gameplay code"),
    ("services/K.cpp", '"gameplay/GameController.h"', "services code includes gameplay code"),
]

# Headers the includes above name, so that they resolve as in the real tree.
HEADERS = ["scene/GameLaunch.h", "backends/sdl/GameWindow.h", "backends/desktop/UrlOpener.h",
           "gameplay/GameController.h",
           "backends/headless/HeadlessBackend.h", "backends/headless/HeadlessDevice.h",
           "engine/core/Engine.h", "engine/audio/AudioOutput.h",
           "services/analytics/AnalyticsUtil.h", "actors/BirdController.h", "data/PlayerData.h",
           "ui/UIManager.h", "ui/fx/SoundManager.h", "ui/screens/WinStars.h",
           "gameplay/CrowdBuilder.h"]


def main():
    failures = []
    for number, (file, include, complaint) in enumerate(CASES, 1):
        with tempfile.TemporaryDirectory() as root:
            src = Path(root) / "src"
            for header in HEADERS:
                (src / header).parent.mkdir(parents=True, exist_ok=True)
                (src / header).write_text("#pragma once\n")
            path = src / file
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(f"#pragma once\n\n#include {include}\n")
            run = subprocess.run([sys.executable, str(SCRIPT), root], capture_output=True, text=True)
            where = f"src/{file}:3: "
            if complaint is None:
                if run.returncode != 0:
                    failures.append(f"case {number}: {file} may include {include}: {run.stdout}")
            elif run.returncode == 0 or not run.stdout.startswith(where + complaint):
                failures.append(f"case {number}: {file} with {include}: wanted '{where}{complaint}',"
                                f" got rc {run.returncode}: {run.stdout!r}")
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
