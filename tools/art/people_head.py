"""A pedestrian's head seen three-quarters from the right: skin, face, hair and headwear.

Everything is drawn around the head's centre (0, 0) with radius r; shapes are given in units
of r. head() returns what goes behind the body (long hair, buns) and what goes on top.
"""

from svg import (OUTLINE, circle, ellipse, path, polygon, rot, rounded_d, shade, smooth_d,
                 star_points, polar, num)


def _scaled(points, r, sway=0, about=(0, 0)):
    out = [(x * r, y * r) for x, y in points]
    if sway:
        out = [rot(p, sway, (about[0] * r, about[1] * r)) for p in out]
    return out


def _hair(points, r, color, sway=0, about=(0, 0), sharp=False):
    p = _scaled(points, r, sway, about)
    d = rounded_d(p, 3) if sharp else smooth_d(p)
    return path(d, color, OUTLINE, 3.5)


def _arc(a_from, a_to, radius, steps):
    return [polar(0, 0, radius, a_from + (a_to - a_from) * i / (steps - 1)) for i in range(steps)]


def _unit(points_px, r):
    return [(x / r, y / r) for x, y in points_px]


SHORT_LINE = [(-0.72, 0.42), (-0.42, 0.02), (0.02, -0.4), (0.5, -0.5), (0.92, -0.38)]
FRINGE_LINE = [(-0.75, 0.36), (-0.45, 0.0), (-0.05, -0.3), (0.45, -0.3), (0.9, -0.18)]


def _cap(a_from, a_to, radius, line, steps=7):
    """Hair that covers the skull from a_from to a_to (screen degrees) down to a hairline."""
    return _unit(_arc(a_from, a_to, radius, steps), 1) + list(line)


def hair_front(kind, r, face):
    style, col = kind.hair_style, kind.hair
    if style in ("short", "police_m"):
        return [_hair(_cap(-22, -212, 1.1, SHORT_LINE), r, col)]
    if style == "spiky":
        outer = []
        for i in range(9):
            a = -12 - i * 24
            outer.append(polar(0, 0, 1.06 if i % 2 else 1.34, a))
        return [_hair(outer + SHORT_LINE, r, col, sharp=True)]
    if style == "bald":
        fringe = _arc(135, 215, 1.07, 5) + _arc(205, 140, 0.78, 4)
        return [
            _hair(fringe, r, col),
            ellipse(0.12 * r, -0.7 * r, 0.24 * r, 0.09 * r, "#ffffff", None,
                    extra=f'opacity="0.6" transform="rotate(-12 {num(0.12 * r)} {num(-0.7 * r)})"'),
        ]
    if style in ("long", "ponytail", "bun", "police_w"):
        return [_hair(_cap(-14, -212, 1.1, FRINGE_LINE), r, col)]
    if style == "afro":
        outer = [polar(0, 0, 1.34 if i % 2 == 0 else 1.22, -30 - i * 15) for i in range(12)]
        line = [(-0.75, 0.5), (-0.5, 0.1), (-0.1, -0.32), (0.45, -0.42), (0.9, -0.35)]
        return [_hair(_unit(outer, 1) + line, r, col)]
    return []


def hair_behind(kind, r, sway):
    style, col = kind.hair_style, kind.hair
    if style == "long":
        sheet = [(0.5, -0.95), (-0.3, -1.12), (-1.05, -0.7), (-1.28, 0.1), (-1.32, 0.95),
                 (-1.2, 1.7), (-0.75, 1.95), (-0.3, 1.7), (-0.15, 1.0), (0.2, 0.3)]
        return [_hair(sheet, r, col, sway / 2, (-0.6, -0.5))]
    if style == "ponytail":
        tail = [(-0.62, -0.85), (-1.25, -0.95), (-1.75, -0.5), (-1.85, 0.3), (-1.6, 0.95),
                (-1.4, 0.45), (-1.12, -0.2), (-0.85, -0.45)]
        return [
            _hair(tail, r, col, sway, (-0.9, -0.7)),
            circle(*rot((-0.92 * r, -0.74 * r), sway, (-0.9 * r, -0.7 * r)), 0.16 * r,
                   kind.shirt, OUTLINE, 3),
        ]
    if style in ("bun", "police_w"):
        c = (-0.78 * r, -0.62 * r) if style == "bun" else (-0.92 * r, -0.18 * r)
        rr = 0.4 * r if style == "bun" else 0.34 * r
        return [
            circle(c[0], c[1], rr, col, OUTLINE, 3.5),
            path(f"M{num(c[0] - rr * 0.5)} {num(c[1])} Q{num(c[0])} {num(c[1] - rr * 0.7)} "
                 f"{num(c[0] + rr * 0.45)} {num(c[1] + rr * 0.1)}", "none", shade(col, 0.7), 2.5),
        ]
    return []


def headwear(kind, r):
    style = kind.hair_style
    if style in ("police_m", "police_w"):
        s = 1.0 if style == "police_m" else 0.95
        crown = _scaled([(-1.02, -0.32), (1.02, -0.4), (1.25, -1.0), (0.3, -1.34),
                         (-0.98, -1.12)], r * s)
        band = _scaled([(-1.02, -0.32), (1.02, -0.4), (1.06, -0.66), (-1.0, -0.6)], r * s)
        visor = _scaled([(0.72, -0.44), (1.45, -0.32), (1.42, -0.18), (0.8, -0.28)], r * s)
        badge = star_points(0.78 * r * s, -0.86 * r * s, 0.2 * r, 0.09 * r)
        return [
            path(rounded_d(crown, 6), kind.hat, OUTLINE, 3.5),
            path(rounded_d(band, 3), shade(kind.hat, 0.6), OUTLINE, 3),
            path(rounded_d(visor, 4), "#1b1a24", OUTLINE, 3),
            polygon(badge, "#ffd23f", OUTLINE, 2),
        ]
    if style == "beanie":
        dome = [(1.12, -0.3), (1.05, -0.85), (0.55, -1.25), (-0.2, -1.34), (-0.85, -1.08),
                (-1.18, -0.5), (-1.16, -0.18), (0, -0.3)]
        cuff = _scaled([(-1.2, -0.14), (1.16, -0.26), (1.14, -0.58), (-1.18, -0.5)], r)
        ribs = [path(f"M{num(x * r)} {num(-0.2 * r - x * 1.5)} l0 {num(-0.3 * r)}",
                     "none", shade(kind.hat, 0.7), 2.5) for x in (-0.8, -0.4, 0.0, 0.4, 0.8)]
        return [
            path(smooth_d(_scaled(dome, r)), kind.hat, OUTLINE, 3.5),
            path(rounded_d(cuff, 5), shade(kind.hat, 0.82), OUTLINE, 3),
            ribs,
            circle(-0.3 * r, -1.38 * r, 0.24 * r, "#ffffff", OUTLINE, 3),
        ]
    if style == "helmet":
        dome = _cap(-4, -206, 1.16, [(-1.08, 0.45), (-0.55, 0.42), (-0.2, -0.08),
                                     (0.45, -0.34), (1.15, -0.16)])
        goggle = _scaled([(0.05, -0.62), (1.1, -0.62), (1.08, -0.92), (0.1, -0.95)], r)
        return [
            path(f"M{num(-0.35 * r)} {num(0.35 * r)} L{num(0.35 * r)} {num(0.95 * r)}",
                 "none", "#1b1a24", 4),
            _hair(dome, r, kind.hat),
            path(smooth_d(_scaled([(-0.55, 0.32), (-0.25, -0.08), (0.45, -0.3), (1.12, -0.14)],
                                  r), closed=False), "none", shade(kind.hat, 0.6), 3),
            path(rounded_d(goggle, 5), "#1b1a24", OUTLINE, 3),
            ellipse(0.75 * r, -0.78 * r, 0.22 * r, 0.1 * r, "#8fd3ff", None),
            ellipse(0.3 * r, -0.78 * r, 0.16 * r, 0.09 * r, "#8fd3ff", None),
        ]
    return []


# ---------------------------------------------------------------- face

NEAR_EYE = (0.2, -0.06)
FAR_EYE = (0.64, -0.08)


def _eyes(face, r, kind, zombie_skin):
    out = []
    for (ex, ey), far in ((NEAR_EYE, False), (FAR_EYE, True)):
        x, y = ex * r, ey * r
        k = 0.8 if far else 1.0
        if face == "panic":
            out.append(ellipse(x, y, 0.17 * r * k, 0.22 * r, "#ffffff", OUTLINE, 2.5))
            out.append(circle(x + 0.05 * r, y, 0.065 * r, OUTLINE, None))
        elif face == "zombie":
            out.append(circle(x, y + 0.02 * r, 0.2 * r * k, shade(zombie_skin, 0.72), None))
            out.append(circle(x, y, 0.13 * r * k, "#f6f2d8", OUTLINE, 2.5))
            out.append(circle(x + 0.03 * r, y, 0.04 * r, "#d83a3a", None))
        else:
            out.append(ellipse(x, y, 0.1 * r * k, 0.15 * r, OUTLINE, None))
            out.append(circle(x + 0.03 * r, y - 0.06 * r, 0.035 * r, "#ffffff", None))
        if "lashes" in kind.extras and face != "zombie":
            out.append(path(f"M{num(x + 0.06 * r * k)} {num(y - 0.12 * r)} l{num(0.1 * r)} "
                            f"{num(-0.08 * r)}", "none", OUTLINE, 2.5))
    return out


def _brows(face, r, kind):
    col = shade(kind.hair, 0.55) if kind.hair_style not in ("bald",) else OUTLINE
    if kind.hair_style == "helmet" or face == "zombie":
        col = OUTLINE
    out = []
    for (ex, ey), sign in ((NEAR_EYE, 1), (FAR_EYE, 1)):
        x, y = ex * r, ey * r
        if face == "angry":
            a, b = (x - 0.15 * r, y - 0.36 * r), (x + 0.13 * r, y - 0.2 * r)
        elif face == "panic":
            a, b = (x - 0.12 * r, y - 0.34 * r), (x + 0.12 * r, y - 0.42 * r)
        elif face == "zombie":
            a, b = (x - 0.12 * r, y - 0.26 * r), (x + 0.12 * r, y - 0.3 * r)
        else:
            a, b = (x - 0.11 * r, y - 0.3 * r), (x + 0.11 * r, y - 0.33 * r)
        w = 4.5 if face == "angry" or "stern" in kind.extras else 3.2
        out.append(path(f"M{num(a[0])} {num(a[1])} L{num(b[0])} {num(b[1])}", "none", col, w))
    return out


def _mouth(face, r, kind):
    lips = "#c8324a" if "lips" in kind.extras else OUTLINE
    if face == "angry":
        d = rounded_d(_scaled([(0.32, 0.36), (0.86, 0.32), (0.86, 0.56), (0.34, 0.58)], r), 4)
        return [
            path(d, "#ffffff", OUTLINE, 2.5),
            path(f"M{num(0.33 * r)} {num(0.46 * r)} L{num(0.86 * r)} {num(0.44 * r)}",
                 "none", OUTLINE, 1.8),
        ]
    if face == "panic":
        return [
            ellipse(0.6 * r, 0.5 * r, 0.15 * r, 0.21 * r, "#5a1f2b", OUTLINE, 2.5),
            ellipse(0.6 * r, 0.62 * r, 0.09 * r, 0.06 * r, "#f06a7a", None),
        ]
    if face == "zombie":
        jag = _scaled([(0.3, 0.42), (0.88, 0.36), (0.82, 0.66), (0.42, 0.7)], r)
        teeth = _scaled([(0.36, 0.45), (0.44, 0.53), (0.52, 0.44), (0.6, 0.52), (0.68, 0.42),
                         (0.76, 0.5), (0.84, 0.4)], r)
        return [path(rounded_d(jag, 4), "#3b1a24", OUTLINE, 2.5),
                path("M" + " L".join(f"{num(x)} {num(y)}" for x, y in teeth), "none",
                     "#f6f2d8", 2.2)]
    if "stern" in kind.extras or "beard" in kind.extras:
        return [path(f"M{num(0.38 * r)} {num(0.46 * r)} Q{num(0.58 * r)} {num(0.52 * r)} "
                     f"{num(0.8 * r)} {num(0.42 * r)}", "none",
                     "#f3d6c4" if "beard" in kind.extras else OUTLINE, 3)]
    return [path(f"M{num(0.32 * r)} {num(0.4 * r)} Q{num(0.56 * r)} {num(0.62 * r)} "
                 f"{num(0.82 * r)} {num(0.36 * r)}", "none", lips, 3.4)]


def _facial_hair(kind, r):
    out = []
    if "beard" in kind.extras:
        beard = [(-0.28, -0.02), (-0.05, 0.3), (0.35, 0.3), (0.8, 0.24), (1.04, 0.36),
                 (0.92, 0.82), (0.5, 1.1), (0.02, 1.0), (-0.3, 0.6)]
        out.append(_hair(beard, r, kind.hair))
    if "mustache" in kind.extras:
        tache = [(0.45, 0.32), (0.72, 0.22), (1.02, 0.28), (1.06, 0.42), (0.8, 0.38),
                 (0.55, 0.44)]
        out.append(_hair(tache, r, kind.hair))
    return out


def _glasses(r):
    out = []
    for (ex, ey), k in ((NEAR_EYE, 1.0), (FAR_EYE, 0.8)):
        out.append(ellipse(ex * r, ey * r, 0.22 * r * k, 0.2 * r, "#ffffff", OUTLINE, 2.8,
                           extra='fill-opacity="0.35"'))
    out.append(path(f"M{num(0.38 * r)} {num(-0.1 * r)} L{num(0.47 * r)} {num(-0.1 * r)}",
                    "none", OUTLINE, 2.8))
    out.append(path(f"M{num(0.0)} {num(-0.1 * r)} L{num(-0.3 * r)} {num(-0.02 * r)}",
                    "none", OUTLINE, 2.8))
    return out


def head(kind, r, face="calm", skin=None, sway=0):
    """Returns (behind, front): the shapes behind the body and the head itself."""
    skin = skin or kind.skin
    behind = hair_behind(kind, r, sway)
    front = [
        circle(0.95 * r, 0.12 * r, 0.18 * r, skin, OUTLINE, 3),
        ellipse(0, 0, r * 0.97, r, skin, OUTLINE, 4),
    ]
    if face not in ("zombie", "angry") and kind.hair_style != "helmet":
        front.append(ellipse(0.5 * r, 0.26 * r, 0.15 * r, 0.09 * r, "#ff7f8a", None,
                             extra='opacity="0.45"'))
    if face == "zombie":
        front.append(path(f"M{num(-0.6 * r)} {num(-0.5 * r)} l{num(0.3 * r)} {num(0.35 * r)}",
                          "none", shade(skin, 0.6), 2.5))
    front += _facial_hair(kind, r)
    front += _eyes(face, r, kind, skin)
    front += _brows(face, r, kind)
    front += _mouth(face, r, kind)
    front.append(ellipse(-0.2 * r, 0.08 * r, 0.15 * r, 0.21 * r, skin, OUTLINE, 3))
    front.append(path(f"M{num(-0.22 * r)} {num(0.0)} q{num(0.08 * r)} {num(0.06 * r)} 0 "
                      f"{num(0.16 * r)}", "none", shade(skin, 0.75), 2))
    if "earrings" in kind.extras:
        front.append(circle(-0.2 * r, 0.36 * r, 0.1 * r, "none", "#ffc21a", 2.6))
    front += hair_front(kind, r, face)
    if "glasses" in kind.extras:
        front += _glasses(r)
    front += headwear(kind, r)
    return behind, front
