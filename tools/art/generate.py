#!/usr/bin/env python3
"""Writes every picture of the game to content/art/ as SVG.

    python3 tools/art/generate.py               # every picture
    python3 tools/art/generate.py people birds  # only some groups

Each group is a module of this folder with a pictures() generator of (id, svg text).
"""

import importlib
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "content", "art"))

GROUPS = ["people", "birds", "street", "backgrounds", "ui", "badges", "titles", "icon"]


def main(args):
    names = args or GROUPS
    count = 0
    for name in names:
        for pid, text in importlib.import_module(name).pictures():
            with open(os.path.join(OUT, pid + ".svg"), "w", encoding="utf-8") as f:
                f.write(text)
            count += 1
    print(f"{count} pictures written to {OUT}")


if __name__ == "__main__":
    main(sys.argv[1:])
