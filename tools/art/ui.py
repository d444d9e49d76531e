"""Interface pieces: the panel, the pill and round buttons and the 96 x 96 icons.

Icons are white glyphs with a dark rim and a soft drop shadow, so they read on any button;
the coin, the dropping, the star and the boost bolt keep their own colours.
"""

import math

from svg import (OUTLINE, Doc, circle, ellipse, num, path, polar, polygon, rect, rounded_d,
                 shade, smooth_d, star_points)
import street

WHITE = "#ffffff"
SHADOW = 'opacity="0.25"'

BUTTON_COLOURS = {
    "green": "#5fd35a",
    "blue": "#3aa0ff",
    "orange": "#ffa53a",
    "red": "#ff5a5f",
    "grey": "#b4bccb",
}
ROUND_COLOUR = "#3aa0ff"


def panel_svg():
    doc = Doc(900, 700)
    doc.add(rect(6, 14, 888, 680, "#e3c896", OUTLINE, 8, rx=64))
    doc.add(rect(6, 6, 888, 672, "#fff8e8", OUTLINE, 8, rx=64))
    doc.add(rect(30, 30, 840, 624, "none", "#f1ddb4", 6, rx=44))
    doc.add(path("M80 20 L820 20", "none", WHITE, 8, extra='opacity="0.9"'))
    return doc.text()


def pill(doc, x, y, w, h, colour, lip=12):
    r = h / 2
    face = doc.linear([(0, shade(colour, 1.18)), (1, colour)])
    return [
        rect(x, y + lip, w, h - lip, shade(colour, 0.68), OUTLINE, 6, rx=(h - lip) / 2),
        rect(x, y, w, h - lip, face, OUTLINE, 6, rx=(h - lip) / 2),
        rect(x + r * 0.5, y + 8, w - r, (h - lip) * 0.32, WHITE, None, rx=(h - lip) * 0.16,
             extra='opacity="0.4"'),
        ellipse(x + r * 0.55, y + (h - lip) * 0.3, 7, 5, WHITE, None, extra='opacity="0.85"'),
    ]


def button_svg(colour):
    doc = Doc(420, 140)
    doc.add(pill(doc, 5, 5, 410, 130, colour, 14))
    return doc.text()


def round_svg():
    doc = Doc(160, 160)
    face = doc.linear([(0, shade(ROUND_COLOUR, 1.18)), (1, ROUND_COLOUR)])
    doc.add(circle(80, 86, 70, shade(ROUND_COLOUR, 0.68), OUTLINE, 6))
    doc.add(circle(80, 76, 70, face, OUTLINE, 6))
    doc.add(ellipse(80, 44, 44, 18, WHITE, None, extra='opacity="0.4"'))
    doc.add(ellipse(46, 56, 7, 5, WHITE, None, extra='opacity="0.85"',))
    return doc.text()


# ---------------------------------------------------------------- icon helpers


def glyph(d, fill=WHITE, sw=5, evenodd=False):
    """A filled glyph with its shadow below it."""
    rule = ' fill-rule="evenodd"' if evenodd else ""
    return [
        f'<path d="{d}" fill="{OUTLINE}" transform="translate(0 4)"{rule} {SHADOW}/>',
        path(d, fill, OUTLINE, sw, extra=rule.strip()),
    ]


def stroke_glyph(d, w, colour=WHITE):
    """A thick stroked glyph (a line icon) with rim and shadow."""
    return [
        path(d, "none", OUTLINE, w + 10, extra=f'transform="translate(0 4)" {SHADOW}'),
        path(d, "none", OUTLINE, w + 10),
        path(d, "none", colour, w),
    ]


def slash():
    return stroke_glyph("M20 20 L76 76", 8, "#ff5a5f")


def gear_d():
    pts = []
    for i in range(8):
        a = i * 45
        for da, r in ((-13, 28), (-8, 40), (8, 40), (13, 28)):
            pts.append(polar(48, 48, r, a + da))
    d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in pts) + " Z"
    return d + " M60 48 A12 12 0 1 0 36 48 A12 12 0 1 0 60 48 Z"


def speaker():
    return glyph("M14 38 L30 38 L50 20 L50 76 L30 58 L14 58 Z")


def note():
    return [glyph("M34 70 L34 22 L74 14 L74 62 L66 62 L66 28 L42 33 L42 70 Z", sw=4.5),
            glyph(smooth_d([(22, 70), (32, 60), (44, 66), (38, 80), (24, 80)])),
            glyph(smooth_d([(54, 62), (64, 52), (76, 58), (70, 72), (56, 72)]))]


def phone(buzz):
    out = [glyph(rounded_d([(32, 12), (64, 12), (64, 84), (32, 84)], 9)),
           rect(38, 22, 20, 44, "#8fd3ff", OUTLINE, 3, rx=3),
           circle(48, 75, 4, OUTLINE, None)]
    if buzz:
        for side in (-1, 1):
            x = 48 + side * 26
            out.append(stroke_glyph(f"M{x} 30 L{x + side * 6} 40 L{x} 50 L{x + side * 6} 60",
                                    4))
    return out


def waves():
    return [stroke_glyph("M60 36 Q68 48 60 60", 6), stroke_glyph("M70 26 Q84 48 70 70", 6)]


def turn_arrows():
    top = "M18 40 Q18 18 48 18 L62 18 L62 8 L84 26 L62 44 L62 34 L48 34 Q34 34 34 40 Z"
    low = "M78 56 Q78 78 48 78 L34 78 L34 88 L12 70 L34 52 L34 62 L48 62 Q62 62 62 56 Z"
    return [glyph(top), glyph(low)]


def restart_arrow():
    c, r, end = (46, 52), 28, 292
    a, b = polar(*c, r, 0), polar(*c, r, end)
    tx, ty = -math.sin(math.radians(end)), math.cos(math.radians(end))
    nx, ny = math.cos(math.radians(end)), math.sin(math.radians(end))
    head = [(b[0] + tx * 20, b[1] + ty * 20), (b[0] + nx * 16 - tx * 2, b[1] + ny * 16 - ty * 2),
            (b[0] - nx * 16 - tx * 2, b[1] - ny * 16 - ty * 2)]
    arc = f"M{num(a[0])} {num(a[1])} A{r} {r} 0 1 1 {num(b[0])} {num(b[1])}"
    return [stroke_glyph(arc, 11), glyph(rounded_d(head, 3))]


def drop_icon(doc):
    out = [ellipse(48, 82, 24, 8, "none", "#ff5a5f", 5),
           ellipse(48, 82, 10, 3.5, "#ff5a5f", None)]
    for x in (30, 66):
        out.append(stroke_glyph(f"M{x} 14 L{x} 30", 4))
    out += street.dropping(doc, 48, 44, 40)
    return out


ICONS = {
    "settings": lambda doc: glyph(gear_d(), evenodd=True),
    "shop": lambda doc: [glyph(rounded_d([(18, 34), (78, 34), (72, 84), (24, 84)], 8)),
                         stroke_glyph("M34 38 L34 28 Q34 12 48 12 Q62 12 62 28 L62 38", 5),
                         polygon(star_points(48, 60, 14, 6), "#ffd23f", OUTLINE, 3)],
    "close": lambda doc: stroke_glyph("M24 24 L72 72 M72 24 L24 72", 14),
    "play": lambda doc: glyph(rounded_d([(30, 16), (80, 48), (30, 80)], 8)),
    "video": lambda doc: [glyph(rounded_d([(10, 28), (62, 28), (62, 72), (10, 72)], 10)),
                          glyph(rounded_d([(62, 44), (86, 30), (86, 70), (62, 56)], 4)),
                          polygon([(30, 40), (46, 50), (30, 60)], "#ff5a5f", OUTLINE, 3)],
    "share": lambda doc: [stroke_glyph("M28 48 L68 24 M28 48 L68 72", 5),
                          glyph("M40 48 A12 12 0 1 0 16 48 A12 12 0 1 0 40 48 Z"),
                          glyph("M80 24 A12 12 0 1 0 56 24 A12 12 0 1 0 80 24 Z"),
                          glyph("M80 72 A12 12 0 1 0 56 72 A12 12 0 1 0 80 72 Z")],
    "home": lambda doc: [glyph(rounded_d([(12, 46), (48, 14), (84, 46), (74, 46), (74, 82),
                                          (22, 82), (22, 46)], 4)),
                         rect(40, 56, 16, 26, "#ffa53a", OUTLINE, 3.5, rx=3)],
    "restart": lambda doc: restart_arrow(),
    "next": lambda doc: glyph(rounded_d([(14, 36), (48, 36), (48, 16), (84, 48), (48, 80),
                                         (48, 60), (14, 60)], [6, 3, 6, 6, 6, 3, 6])),
    "star": lambda doc: glyph(rounded_d(star_points(48, 52, 42, 19), 4), "#ffd23f"),
    "sound_on": lambda doc: [speaker(), waves()],
    "sound_off": lambda doc: [speaker(), stroke_glyph("M62 36 L82 60 M82 36 L62 60", 6)],
    "music_on": lambda doc: note(),
    "music_off": lambda doc: [note(), slash()],
    "haptics_on": lambda doc: phone(True),
    "haptics_off": lambda doc: [phone(False), slash()],
    "coin": lambda doc: street.coin_face(doc, 48, 48, 40),
    "bomb": lambda doc: street.dropping(doc, 48, 56, 52),
    "turn": lambda doc: turn_arrows(),
    "boost": lambda doc: glyph(rounded_d([(56, 6), (22, 54), (44, 54), (36, 90), (76, 38),
                                          (52, 38), (64, 6)], 3), "#ffd23f"),
    "drop": drop_icon,
}


def icon_svg(name):
    doc = Doc(96, 96)
    doc.add(ICONS[name](doc))
    return doc.text()


def pictures():
    yield "ui_panel", panel_svg()
    for name, colour in BUTTON_COLOURS.items():
        yield f"ui_button_{name}", button_svg(colour)
    yield "ui_button_round", round_svg()
    for name in ICONS:
        yield f"icon_{name}", icon_svg(name)
