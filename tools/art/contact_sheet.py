#!/usr/bin/env python3
"""Renders the pictures of content/art/ to PNG contact sheets for looking at them.

    python3 tools/art/contact_sheet.py [OUT_DIR] [PREFIX...]

Needs rsvg-convert (Debian librsvg2-bin) and ImageMagick's montage; both are only for
development. The sheets go to OUT_DIR (default /tmp/brimble-art) and are not committed.
"""

import glob
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, "..", "..", "content", "art"))

SHEETS = {
    # name: (id prefixes, height of each cell in pixels, background, columns)
    "pedestrians": (["man", "woman", "police", "swat"], 120, "#8fd3f5", 20),
    "birds": (["bird_", "shop_"], 120, "#8fd3f5", 8),
    "street": (["bomb", "splash", "pointer", "coin", "landing_"], 100, "#8fd3f5", 8),
    "backgrounds": (["bg_", "street"], 160, "#ffffff", 1),
    "interface": (["ui_", "icon_", "goal_", "notice_", "tap_", "card_"], 120, "#5a7fa8", 10),
    "screens": (["advert_panel", "logo"], 300, "#5a7fa8", 2),
}


def render(svg, png, height):
    subprocess.run(["rsvg-convert", "-h", str(height), svg, "-o", png], check=True)


def main(args):
    out = args[0] if args else "/tmp/brimble-art"
    only = args[1:]
    cells = os.path.join(out, "cells")
    os.makedirs(cells, exist_ok=True)
    for name, (prefixes, height, bg, cols) in SHEETS.items():
        if only and name not in only:
            continue
        files = sorted(f for p in prefixes for f in glob.glob(os.path.join(ART, p + "*.svg")))
        pngs = []
        for f in files:
            png = os.path.join(cells, os.path.basename(f)[:-4] + ".png")
            render(f, png, height)
            pngs.append(png)
        if not pngs:
            continue
        sheet = os.path.join(out, name + ".png")
        subprocess.run(["montage", "-background", bg, "-geometry", "+3+3", "-tile",
                        f"{cols}x", *pngs, sheet], check=True)
        print(sheet)


if __name__ == "__main__":
    main(sys.argv[1:])
