"""The parallax layers behind the street and the street itself.

Every layer tiles side by side: a shape that crosses the left or right edge is drawn again one
width over, so the picture is a window onto a repeating strip and its two edges match.
"""

import math
import random

from svg import (OUTLINE, Doc, circle, ellipse, mix, num, path, polar, rect, rounded_d, shade,
                 smooth_d)

SOFT_LINE = "#4a3f57"


class Strip:
    """Collects shapes for a layer that repeats every `width` units."""

    def __init__(self, doc):
        self.doc = doc
        self.w = doc.w

    def add(self, x0, x1, *shapes):
        self.doc.add(*shapes)
        for shift in ((self.w,) if x0 < 0 else ()) + ((-self.w,) if x1 > self.w else ()):
            self.doc.add(f'<g transform="translate({num(shift)} 0)">', *shapes, "</g>")


def cloud(x, y, s, rng):
    bumps = [(x - s * 0.9, y, s * 0.42), (x - s * 0.35, y - s * 0.28, s * 0.55),
             (x + s * 0.3, y - s * 0.18, s * 0.5), (x + s * 0.85, y + s * 0.02, s * 0.36)]
    out = [ellipse(x, y + s * 0.12, s * 1.25, s * 0.32, "#d6f0ff", None)]
    out += [circle(bx, by + s * 0.06, br, "#d6f0ff", None) for bx, by, br in bumps]
    out += [circle(bx, by, br, "#ffffff", None) for bx, by, br in bumps]
    out.append(ellipse(x, y + s * 0.05, s * 1.2, s * 0.28, "#ffffff", None))
    return out


def sky_svg():
    doc = Doc(2000, 600)
    sky = doc.linear([(0, "#3fa9ee"), (0.55, "#7fd0f7"), (1, "#d2f6ff")])
    doc.add(rect(0, 0, 2000, 600, sky, None))
    glow = doc.radial([(0, "#fff7c2", 0.9), (0.45, "#fff2a0", 0.35), (1, "#fff2a0", 0)])
    doc.add(circle(1480, 150, 190, glow, None))
    rays = []
    for i in range(12):
        a, b = polar(1480, 150, 98, i * 30 + 15), polar(1480, 150, 128, i * 30 + 15)
        rays.append(path(f"M{num(a[0])} {num(a[1])} L{num(b[0])} {num(b[1])}", "none",
                         "#ffd84a", 15))
    doc.add(rays)
    doc.add(circle(1480, 150, 80, "#ffe15a", "#ffc93c", 8))
    doc.add(circle(1458, 128, 30, "#fff3a8", None, extra='opacity="0.8"'))
    strip = Strip(doc)
    rng = random.Random(3)
    for x, y, s in ((180, 120, 70), (620, 230, 52), (960, 90, 60), (1220, 300, 44),
                    (1780, 250, 58), (1960, 110, 48), (420, 380, 40), (1620, 420, 36)):
        strip.add(x - s * 1.4, x + s * 1.4, cloud(x, y, s, rng))
    return doc.text()


def far_svg():
    doc = Doc(2000, 300)
    strip = Strip(doc)
    rng = random.Random(11)
    for row, (col, hmin, hmax, seed_x) in enumerate(
            (("#b9d3f0", 150, 280, 0), ("#9fc0e6", 90, 200, 40))):
        x = seed_x
        while x < 2000:
            w = rng.randint(70, 150)
            h = rng.randint(hmin, hmax)
            shapes = [rect(x, 300 - h, w, h + 2, col, None)]
            kind = rng.random()
            if kind < 0.2:
                shapes.append(rect(x + w / 2 - 3, 300 - h - 40, 6, 42, col, None))
                shapes.append(circle(x + w / 2, 300 - h - 42, 6, "#f57c8a", None))
            elif kind < 0.35:
                shapes.append(ellipse(x + w / 2, 300 - h, w / 2, w / 3, col, None))
            elif kind < 0.5:
                shapes.append(path(f"M{x} {300 - h} L{x + w / 2} {300 - h - w * 0.45} "
                                   f"L{x + w} {300 - h} Z", col, None))
            win = mix(col, "#ffffff", 0.45)
            d = "".join(f"M{wx} {wy}h10v12h-10Z" for wy in range(300 - h + 16, 292, 26)
                        for wx in range(int(x) + 12, int(x + w) - 12, 22))
            if d:
                shapes.append(path(d, win, None))
            strip.add(x, x + w, shapes)
            x += w + rng.randint(-20, 30) + row * 10
    haze = doc.linear([(0, "#d2f6ff", 0), (1, "#d2f6ff", 0.7)])
    doc.add(rect(0, 150, 2000, 150, haze, None))
    return doc.text()


HOUSE_COLOURS = ["#f28b6b", "#f5c04e", "#f7a872", "#67c5b5", "#c99be0", "#f47c8f", "#8fc7f0"]
ROOF_COLOURS = ["#b8473f", "#8e4a6a", "#4f6fa8", "#a35a3a"]


def house(x, w, h, rng):
    base = 300
    wall = rng.choice(HOUSE_COLOURS)
    roof = rng.choice(ROOF_COLOURS)
    top = base - h
    roof_h = rng.randint(40, 70)
    out = []
    if rng.random() < 0.6:
        cx = x + w * rng.uniform(0.2, 0.7)
        out.append(rect(cx, top - roof_h * 0.8, 18, roof_h * 0.6, shade(roof, 0.8), SOFT_LINE, 3))
    out.append(rect(x, top, w, h + 4, wall, SOFT_LINE, 3))
    out.append(rect(x + 3, top + 3, w - 6, 8, shade(wall, 1.25), None))
    if rng.random() < 0.5:
        out.append(path(f"M{x - 10} {top + 2} L{x + w / 2} {top - roof_h} L{x + w + 10} "
                        f"{top + 2} Z", roof, SOFT_LINE, 3))
    else:
        out.append(path(rounded_d([(x - 10, top + 4), (x + w + 10, top + 4),
                                   (x + w - 8, top - roof_h * 0.6), (x + 8, top - roof_h * 0.6)],
                                  4), roof, SOFT_LINE, 3))
    cols = max(1, int((w - 20) // 44))
    gap = (w - cols * 26) / (cols + 1)
    for r_ in range(max(1, int((h - 50) // 56))):
        for c in range(cols):
            wx, wy = x + gap + c * (26 + gap), top + 24 + r_ * 56
            out.append(rect(wx, wy, 26, 32, "#fdf6e3", SOFT_LINE, 2.5, rx=3))
            out.append(rect(wx + 2.5, wy + 2.5, 21, 12, "#bfe6ff", None))
            out.append(path(f"M{num(wx + 13)} {num(wy)} L{num(wx + 13)} {num(wy + 32)}", "none",
                            SOFT_LINE, 2))
    return out


def tree(x, s, rng):
    g1, g2 = rng.choice([("#6cc04a", "#4fa83d"), ("#7fcf5a", "#5cb043"), ("#58b45e", "#3f9648")])
    out = [rect(x - 7, 300 - s * 1.1, 14, s * 1.1 + 4, "#9a6a44", SOFT_LINE, 3)]
    pts = [(x + s * 0.75 * math.cos(a / 9 * math.tau),
            300 - s * 1.35 + s * 0.7 * math.sin(a / 9 * math.tau) * rng.uniform(0.85, 1.1))
           for a in range(9)]
    out.append(path(smooth_d(pts), g2, SOFT_LINE, 3))
    out.append(ellipse(x - s * 0.15, 300 - s * 1.5, s * 0.42, s * 0.3, g1, None))
    return out


def mid_svg():
    doc = Doc(1800, 300)
    strip = Strip(doc)
    rng = random.Random(5)
    x = 0
    while x < 1800:
        if rng.random() < 0.3:
            s = rng.randint(60, 80)
            strip.add(x - s, x + s, tree(x + s * 0.8, s, rng))
            x += s * 1.5
        else:
            w = rng.randint(120, 190)
            h = rng.randint(130, 210)
            strip.add(x - 12, x + w + 12, house(x, w, h, rng))
            x += w + rng.randint(10, 30)
    return doc.text()


def lamp(x):
    dark, glass = "#2f4858", "#fff3a8"
    return [
        rect(x - 22, 212, 44, 24, dark, OUTLINE, 3.5, rx=6),
        rect(x - 7, 40, 14, 180, dark, OUTLINE, 3.5, rx=3),
        path(f"M{x} 48 Q{x} 14 {x + 36} 18", "none", OUTLINE, 12),
        path(f"M{x} 48 Q{x} 14 {x + 36} 18", "none", dark, 6),
        path(rounded_d([(x + 20, 16), (x + 54, 16), (x + 48, 36), (x + 26, 36)], 4), dark,
             OUTLINE, 3.5),
        ellipse(x + 37, 40, 12, 7, glass, OUTLINE, 3),
    ]


def bush(x, s, rng):
    pts = [(x - s, 240), (x - s * 1.05, 240 - s * 0.45), (x - s * 0.6, 240 - s * 0.9),
           (x, 240 - s * 1.05), (x + s * 0.6, 240 - s * 0.85), (x + s * 1.05, 240 - s * 0.4),
           (x + s, 240)]
    col = rng.choice(["#5cb043", "#4fa83d", "#6cc04a"])
    return [path(smooth_d(pts), col, OUTLINE, 3.5),
            ellipse(x - s * 0.3, 240 - s * 0.65, s * 0.3, s * 0.18, shade(col, 1.25), None),
            circle(x + s * 0.35, 240 - s * 0.5, 5, "#ff8fb0", OUTLINE, 2)]


def near_svg():
    doc = Doc(1920, 240)
    wood, dark = "#fffaf0", "#e6dccb"
    doc.add(rect(-10, 168, 1940, 14, wood, OUTLINE, 3.5))
    doc.add(rect(-10, 200, 1940, 14, wood, OUTLINE, 3.5))
    pickets = []
    for x in range(8, 1920, 40):
        pickets.append(path(f"M{x} 240 L{x} 150 L{x + 12} 136 L{x + 24} 150 L{x + 24} 240 Z",
                            wood, OUTLINE, 3.5))
        pickets.append(path(f"M{x + 18} 152 L{x + 18} 236", "none", dark, 3))
    doc.add(pickets)
    strip = Strip(doc)
    for x in (320, 960, 1600):
        strip.add(x - 30, x + 60, lamp(x))
    rng = random.Random(9)
    for x in (120, 520, 760, 1180, 1400, 1830):
        s = rng.randint(42, 60)
        strip.add(x - s * 1.1, x + s * 1.1, bush(x, s, rng))
    return doc.text()


def street_svg():
    doc = Doc(2400, 120)
    paving = doc.linear([(0, "#efe6d8"), (1, "#e0d4c2")])
    doc.add(rect(-4, 0, 2408, 62, paving, None))
    doc.add(path("M0 1.5 L2400 1.5", "none", "#c9b9a2", 3))
    doc.add(path("M0 30 L2400 30", "none", "#cdbfa9", 2.5))
    joints = [path(f"M{x} 0 L{x - 6} 60", "none", "#cdbfa9", 2.5) for x in range(30, 2400, 60)]
    doc.add(joints)
    doc.add(rect(-4, 60, 2408, 18, "#cfcbd0", OUTLINE, 3))
    doc.add(path("M0 64 L2400 64", "none", "#eeebef", 3))
    doc.add([path(f"M{x} 62 L{x} 76", "none", "#a9a3ab", 2.5) for x in range(60, 2400, 120)])
    asphalt = doc.linear([(0, "#5d6172"), (1, "#4b4f60")])
    doc.add(rect(-4, 78, 2408, 44, asphalt, None))
    doc.add(path("M0 80 L2400 80", "none", "#3e4252", 4))
    doc.add([rect(x, 104, 60, 6, "#f3f0e6", None, rx=3) for x in range(20, 2400, 120)])
    return doc.text()


def pictures():
    yield "bg_sky", sky_svg()
    yield "bg_far", far_svg()
    yield "bg_mid", mid_svg()
    yield "bg_near", near_svg()
    yield "street", street_svg()
