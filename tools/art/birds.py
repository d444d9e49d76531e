"""The five birds seen from the side, facing left, with a four-frame wing flap.

bird_shapes() returns the shapes on a 256 x 192 view box; the shop pictures reuse them.
"""

import math
from dataclasses import dataclass

from svg import (OUTLINE, Doc, circle, ellipse, group, limb, num, path, polar, rounded_d, shade,
                 smooth_d)


@dataclass
class Species:
    name: str
    body: str
    belly: str
    head: str
    wing: str
    tip: str  # primary feathers
    beak: str
    feet: str
    iris: str = "#ffffff"
    size: float = 1.0
    head_r: float = 30
    dx: float = 0


SPECIES = [
    Species("Pigeon", body="#a9b3c6", belly="#cdd4e0", head="#8e99b2", wing="#bcc5d6",
            tip="#5b6478", beak="#4a3f4f", feet="#ec8ea0", iris="#ff9a3c", head_r=28),
    Species("Crow", body="#34304a", belly="#433d5c", head="#2f2b42", wing="#3d3858",
            tip="#25222f", beak="#5a5a68", feet="#4a4658", head_r=30),
    Species("Seagull", body="#f7f9fb", belly="#ffffff", head="#fbfcfd", wing="#bcc8d6",
            tip="#2b2233", beak="#ffc53a", feet="#ff9a3c", iris="#ffe27a", head_r=29),
    Species("Toucan", body="#2c2834", belly="#fff0a0", head="#2c2834", wing="#37323f",
            tip="#1f1c26", beak="#ff8a1f", feet="#6f8fb8", iris="#ffffff", head_r=29, dx=8),
    Species("Pelican", body="#f3ede2", belly="#fffaf0", head="#fbf7ef", wing="#e0d8ca",
            tip="#5d5666", beak="#f7b46a", feet="#ff9a3c", iris="#ffe27a", size=1.08,
            head_r=27, dx=10),
]

BY_NAME = {s.name: s for s in SPECIES}

# (wing angle in screen degrees, length, bob) per frame: up, half down, down, half up.
FLAP = [(-98, 82, 0), (-28, 80, -3), (58, 80, -6), (-6, 70, -2)]


def _wing_points(root, angle, length):
    u = (math.cos(math.radians(angle)), math.sin(math.radians(angle)))
    # The leading edge always faces the bird's front (-x), so a lowered wing is mirrored.
    n = (u[1], -u[0]) if u[1] <= 0.3 else (-u[1], u[0])

    def at(a, b):
        return (root[0] + u[0] * a * length + n[0] * b, root[1] + u[1] * a * length + n[1] * b)

    lead = [at(0, 15), at(0.4, 23), at(0.8, 14), at(1.0, 2)]
    trail = [at(0.9, -12), at(0.8, -7), at(0.74, -20), at(0.6, -14), at(0.55, -25),
             at(0.4, -19), at(0.32, -25), at(0.12, -20)]
    coverts = [at(0, 13), at(0.38, 18), at(0.52, 8), at(0.45, -6), at(0.2, -10), at(0, -6)]
    return lead + trail, coverts, at


def wing(sp, root, angle, length, far=False):
    outline, coverts, at = _wing_points(root, angle, length)
    f = 0.78 if far else 1.0
    out = [path(rounded_d(outline, 4), shade(sp.tip, f), OUTLINE, 3.5)]
    inner = outline[:4] + [outline[4]] + [at(0.62, -4), at(0.3, -8), at(0.05, -8)]
    out.append(path(rounded_d(inner, 6), shade(sp.wing, f), OUTLINE, 3))
    out.append(path(smooth_d(coverts), shade(sp.wing, f * 1.12 if not far else f), OUTLINE, 2.5))
    if sp.name == "Pigeon":
        for k in (0.32, 0.46):
            a, b = at(k, 6), at(k + 0.08, -10)
            out.append(path(f"M{num(a[0])} {num(a[1])} L{num(b[0])} {num(b[1])}", "none",
                            shade("#4d5566", f), 4))
    if sp.name == "Crow":
        a, b = at(0.15, 4), at(0.7, 0)
        out.append(path(f"M{num(a[0])} {num(a[1])} L{num(b[0])} {num(b[1])}", "none",
                        "#6272a8", 2.5))
    return out


def _tail(sp, c):
    x, y = c
    feathers = []
    for dy, ln in ((-10, 46), (2, 52), (14, 44)):
        tip = (x + ln, y + dy * 1.8)
        pts = [(x, y + dy - 7), (tip[0] - 6, tip[1] - 8), tip, (tip[0] - 6, tip[1] + 8),
               (x, y + dy + 7)]
        col = {"Toucan": sp.body, "Seagull": sp.wing}.get(sp.name, sp.tip)
        feathers.append(path(rounded_d(pts, 5), col, OUTLINE, 3.5))
    inner = [(x - 6, y - 16), (x + 38, y - 12), (x + 42, y + 4), (x + 36, y + 20), (x - 6, y + 18)]
    col = sp.body if sp.name != "Seagull" else "#ffffff"
    feathers.append(path(rounded_d(inner, 10), col, OUTLINE, 3.5))
    if sp.name == "Toucan":
        feathers.append(ellipse(x + 14, y + 14, 14, 8, "#e5484d", OUTLINE, 3))
    return feathers


def _body(sp, c):
    x, y = c
    s = sp.size
    pts = [polar(x, y, r * s, a) for a, r in
           ((180, 62), (215, 50), (250, 40), (290, 40), (325, 46), (0, 58), (30, 46),
            (70, 40), (110, 42), (150, 46))]
    belly = [polar(x - 6, y + 8, r * s, a) for a, r in
             ((160, 48), (120, 34), (80, 30), (40, 34), (10, 30), (190, 40))]
    return [path(smooth_d(pts), sp.body, OUTLINE, 4),
            path(smooth_d(belly), sp.belly, None)]


def _beak(sp, hc, r):
    hx, hy = hc
    x0 = hx - r * 0.7
    if sp.name == "Toucan":
        top = [(x0 + 8, hy - 16), (x0 - 26, hy - 22), (x0 - 56, hy - 6), (x0 - 64, hy + 6),
               (x0 - 40, hy + 4), (x0 + 4, hy + 8)]
        low = [(x0 + 4, hy + 6), (x0 - 40, hy + 4), (x0 - 62, hy + 8), (x0 - 40, hy + 20),
               (x0 + 6, hy + 18)]
        return [path(smooth_d(low), "#ffd23f", OUTLINE, 3.5),
                path(smooth_d(top), sp.beak, OUTLINE, 3.5),
                path(f"M{num(x0 - 50)} {num(hy - 12)} Q{num(x0 - 62)} {num(hy - 2)} "
                     f"{num(x0 - 63)} {num(hy + 7)} L{num(x0 - 50)} {num(hy + 5)} Z",
                     "#2b2233", None),
                path(f"M{num(x0 - 10)} {num(hy - 14)} Q{num(x0 - 30)} {num(hy - 18)} "
                     f"{num(x0 - 44)} {num(hy - 10)}", "none", "#ffc98a", 3)]
    if sp.name == "Pelican":
        pouch = [(x0 + 6, hy + 6), (x0 - 30, hy + 12), (x0 - 52, hy + 10), (x0 - 34, hy + 34),
                 (x0 - 6, hy + 36), (x0 + 12, hy + 20)]
        top = [(x0 + 8, hy - 8), (x0 - 30, hy - 2), (x0 - 56, hy + 4), (x0 - 60, hy + 10),
               (x0 - 30, hy + 10), (x0 + 6, hy + 6)]
        return [path(smooth_d(pouch), "#ffcf6b", OUTLINE, 3.5),
                path(smooth_d(top), sp.beak, OUTLINE, 3.5),
                circle(x0 - 58, hy + 9, 4, "#e07a3a", None)]
    big = {"Crow": 1.25, "Seagull": 1.1}.get(sp.name, 0.8)
    L = 30 * big
    top = [(x0 + 6, hy - 8 * big), (x0 - L, hy + 2), (x0 + 4, hy + 5)]
    low = [(x0 + 4, hy + 4), (x0 - L * 0.8, hy + 4), (x0 + 4, hy + 12 * big)]
    out = [path(rounded_d(low, 3), shade(sp.beak, 0.85), OUTLINE, 3.5),
           path(rounded_d(top, 3), sp.beak, OUTLINE, 3.5)]
    if sp.name == "Seagull":
        out.append(circle(x0 - L * 0.55, hy + 6, 3.2, "#e5484d", None))
    if sp.name == "Pigeon":
        out.append(ellipse(x0 + 2, hy - 5, 6, 3.5, "#f1f1f4", OUTLINE, 2))
    return out


def _head(sp, hc, r):
    hx, hy = hc
    out = [circle(hx, hy, r, sp.head, OUTLINE, 4)]
    if sp.name == "Pigeon":
        out.append(path(f"M{num(hx + r * 0.1)} {num(hy + r * 0.95)} Q{num(hx + r * 0.9)} "
                        f"{num(hy + r * 0.6)} {num(hx + r * 0.95)} {num(hy - r * 0.1)}",
                        "none", "#5fb38a", 7))
        out.append(path(f"M{num(hx + r * 0.35)} {num(hy + r * 1.05)} Q{num(hx + r * 1.05)} "
                        f"{num(hy + r * 0.75)} {num(hx + r * 1.1)} {num(hy + r * 0.2)}",
                        "none", "#9a6bc0", 6))
    if sp.name == "Toucan":
        out.append(path(smooth_d([(hx - r * 0.6, hy + r * 0.3), (hx - r * 0.1, hy + r * 0.1),
                                  (hx + r * 0.5, hy + r * 0.5), (hx + r * 0.3, hy + r * 1.1),
                                  (hx - r * 0.4, hy + r * 0.95)]), sp.belly, OUTLINE, 3))
    if sp.name == "Pelican":
        out.append(path(f"M{num(hx + r * 0.2)} {num(hy - r * 0.95)} q{num(r * 0.5)} "
                        f"{num(-r * 0.3)} {num(r * 0.8)} {num(r * 0.1)}", "none", "#ffe08a", 5))
    return out


def _eye(sp, hc, r):
    ex, ey = hc[0] - r * 0.28, hc[1] - r * 0.18
    out = []
    if sp.name == "Toucan":
        out.append(circle(ex, ey, 13, "#4fb3ff", OUTLINE, 3))
    out += [circle(ex, ey, 9.5, sp.iris, OUTLINE, 3),
            circle(ex - 2.5, ey + 0.5, 5, OUTLINE, None),
            circle(ex - 4, ey - 1.5, 1.8, "#ffffff", None)]
    brow = shade(sp.head, 0.55) if sp.name not in ("Crow", "Toucan") else "#6a6a80"
    out.append(path(f"M{num(ex - 12)} {num(ey - 9)} Q{num(ex)} {num(ey - 16)} {num(ex + 11)} "
                    f"{num(ey - 11)}", "none", brow, 3.5))
    return out


def _feet(sp, c):
    x, y = c
    out = []
    for dx in (-6, 10):
        out.append(path(f"M{num(x + dx)} {num(y)} l8 12 m-8 -12 l-2 14 m2 -14 l12 6", "none",
                        OUTLINE, 7))
        out.append(path(f"M{num(x + dx)} {num(y)} l8 12 m-8 -12 l-2 14 m2 -14 l12 6", "none",
                        sp.feet, 3))
    return out


def bird_shapes(sp, frame):
    angle, length, bob = FLAP[frame]
    x0 = sp.dx
    y0 = 8 + bob
    c = (138 + x0, 104 + y0)
    hc = (80 + x0, 76 + y0)
    r = sp.head_r
    root = (130 + x0, 84 + y0)
    far_root = (142 + x0, 80 + y0)
    return [
        wing(sp, far_root, angle - 8, length * 0.9, far=True),
        _tail(sp, (186 + x0, 98 + y0)),
        _feet(sp, (132 + x0, 136 + y0)),
        _body(sp, c),
        _head(sp, hc, r),
        _beak(sp, hc, r),
        _eye(sp, hc, r),
        wing(sp, root, angle, length),
    ]


def bird_svg(sp, frame):
    doc = Doc(256, 192)
    doc.add(bird_shapes(sp, frame))
    return doc.text()


def bird_group(sp, frame, transform):
    return group(bird_shapes(sp, frame), transform)


def pictures():
    for sp in SPECIES:
        for f in range(len(FLAP)):
            yield f"bird_{sp.name}_fly_{f}", bird_svg(sp, f)
        yield f"shop_{sp.name}", shop_svg(sp, False)
        yield f"shop_{sp.name}_caged", shop_svg(sp, True)


def _sparkle(x, y, s, col="#ffffff"):
    d = (f"M{num(x)} {num(y - s)} Q{num(x + s * 0.2)} {num(y - s * 0.2)} {num(x + s)} {num(y)} "
         f"Q{num(x + s * 0.2)} {num(y + s * 0.2)} {num(x)} {num(y + s)} "
         f"Q{num(x - s * 0.2)} {num(y + s * 0.2)} {num(x - s)} {num(y)} "
         f"Q{num(x - s * 0.2)} {num(y - s * 0.2)} {num(x)} {num(y - s)} Z")
    return path(d, col, OUTLINE, 2.5)


def shop_svg(sp, caged):
    doc = Doc(260, 220)
    glow = doc.radial([(0, "#fff6b8", 0.95), (0.7, "#ffe27a", 0.35), (1, "#ffe27a", 0)])
    if not caged:
        doc.add(circle(130, 112, 105, glow, None))
        doc.add(bird_group(sp, 1, "translate(6 14) scale(0.96)"))
        doc.add(_sparkle(30, 40, 11), _sparkle(228, 36, 8), _sparkle(236, 176, 10))
        return doc.text()
    doc.add(ellipse(130, 200, 96, 12, "#2b2233", None, extra='opacity="0.18"'))
    doc.add(path("M44 196 L44 92 Q44 24 130 22 Q216 24 216 92 L216 196 Z", "#fff3c4", None,
                 extra='opacity="0.55"'))
    doc.add(bird_group(sp, 3, "translate(46 50) scale(0.66)"))
    gold, dark = "#f2b632", "#b57f16"
    bars = []
    for x in range(70, 216, 30):
        top = 92 - 60 * (1 - ((x - 130) / 86) ** 2) ** 0.5 + 6
        bars.append(limb([(x, top), (x, 192)], gold, 4, OUTLINE, 2.5))
    doc.add(bars)
    doc.add(path("M44 196 L44 92 Q44 24 130 22 Q216 24 216 92 L216 196", "none", OUTLINE, 13))
    doc.add(path("M44 196 L44 92 Q44 24 130 22 Q216 24 216 92 L216 196", "none", gold, 7))
    for y in (92, 150):
        doc.add(limb([(44, y), (216, y)], gold, 6, OUTLINE, 2.5))
    doc.add(path(rounded_d([(30, 188), (230, 188), (226, 210), (34, 210)], 6), dark, OUTLINE, 4))
    doc.add(circle(130, 14, 10, "none", OUTLINE, 9), circle(130, 14, 10, "none", gold, 4))
    doc.add(path("M120 150 Q120 130 130 130 Q140 130 140 150", "none", OUTLINE, 9),
            path("M120 150 Q120 130 130 130 Q140 130 140 150", "none", "#c8ccd6", 4))
    doc.add(path(rounded_d([(114, 148), (146, 148), (146, 176), (114, 176)], 5), "#ffd23f",
                 OUTLINE, 3.5))
    doc.add(circle(130, 160, 3.5, OUTLINE, None), path("M130 162 L130 169", "none", OUTLINE, 3))
    return doc.text()
