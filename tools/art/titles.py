"""The game's logo and the local advert network's full-screen advert (a made-up soda)."""

import random

from svg import (OUTLINE, Doc, circle, ellipse, group, num, path, polar, rect, rounded_d, shade,
                 star_points)
import birds
import lettering
import street

WHITE = "#ffffff"


def logo_svg():
    doc = Doc(900, 300)
    size, base = 96, 226
    x = (900 - lettering.measure("Brimble") * size) / 2
    # The letters are strokes in x-height units, so the gradient runs in those units too.
    fill = doc.linear([(0, "#fff27a"), (0.45, "#ffc93c"), (1, "#ff8a1f")], 0, -1.5, 0, 0.2,
                      "userSpaceOnUse")
    doc.add(ellipse(450, base + 42, 360, 18, OUTLINE, None, extra='opacity="0.15"'))
    doc.add(lettering.word("Brimble", x, base, size, fill, weight=0.36, rim=0.11,
                           dot=lambda px, py, s: street.dropping(doc, px, py + s * 0.08,
                                                                 s * 0.62)))
    # No bird here: the player's own bird flies over the lobby behind the title.
    for sx, sy, s in ((60, 70, 14), (846, 96, 11), (820, 40, 8), (420, 60, 10)):
        doc.add(sparkle(sx, sy, s))
    return doc.text()


def sparkle(x, y, s, col=WHITE):
    pts = []
    for i in range(8):
        pts.append(polar(x, y, s if i % 2 == 0 else s * 0.28, -90 + i * 45))
    return path(rounded_d(pts, s * 0.08), col, OUTLINE, max(2, s * 0.2))


# ---------------------------------------------------------------- advert


def sunburst(cx, cy, n, radius, a, b):
    out = [rect(0, 0, 1920, 1080, a, None)]
    for i in range(n):
        p0 = polar(cx, cy, radius, i * 360 / n)
        p1 = polar(cx, cy, radius, (i + 0.5) * 360 / n)
        out.append(path(f"M{cx} {cy} L{num(p0[0])} {num(p0[1])} L{num(p1[0])} {num(p1[1])} Z",
                        b, None))
    return out


def soda_can(doc, x, y, w, h):
    metal = doc.linear([(0, "#c23a7a"), (0.25, "#ff6fae"), (0.45, "#ffc2dd"), (0.6, "#ff6fae"),
                        (1, "#a82a66")], 0, 0, 1, 0)
    silver = doc.linear([(0, "#9aa3b5"), (0.4, "#f4f6fa"), (1, "#8a93a6")], 0, 0, 1, 0)
    cx = x + w / 2
    out = [
        ellipse(cx, y + h + 12, w * 0.62, 26, OUTLINE, None, extra='opacity="0.25"'),
        path(rounded_d([(x + 14, y), (x + w - 14, y), (x + w, y + 50), (x + w, y + h - 40),
                        (x + w - 20, y + h), (x + 20, y + h), (x, y + h - 40), (x, y + 50)], 24),
             metal, OUTLINE, 8),
        ellipse(cx, y + 6, w / 2 - 14, 28, silver, OUTLINE, 7),
        ellipse(cx, y + 6, w / 2 - 40, 14, shade("#c9cfdb", 0.9), OUTLINE, 4),
        path(rounded_d([(cx - 20, y - 4), (cx + 36, y - 4), (cx + 36, y + 14), (cx - 20, y + 14)],
                       8), silver, OUTLINE, 4),
        path(f"M{x + 4} {y + h * 0.62} Q{cx} {y + h * 0.5} {x + w - 4} {y + h * 0.62} "
             f"L{x + w - 4} {y + h * 0.76} Q{cx} {y + h * 0.64} {x + 4} {y + h * 0.76} Z",
             "#ffe14a", OUTLINE, 6),
    ]
    # the label's fruit: a big berry with a leaf
    bx, by = cx, y + h * 0.36
    out += [circle(bx, by, 92, "#7b3fd0", OUTLINE, 7),
            circle(bx - 30, by - 30, 22, "#a878f0", None),
            path(f"M{bx} {by - 92} Q{bx + 40} {by - 150} {bx + 90} {by - 120} "
                 f"Q{bx + 40} {by - 90} {bx} {by - 92} Z", "#5fd35a", OUTLINE, 6)]
    for k in range(7):
        p = polar(bx, by, 56, k * 51)
        out.append(circle(p[0], p[1], 7, "#b690f7", None))
    out.append(rect(x + 26, y + 70, 22, h - 150, WHITE, None, rx=11, extra='opacity="0.45"'))
    return out


def bubbles(rng, n, area):
    x0, y0, x1, y1 = area
    out = []
    for _ in range(n):
        x, y, r = rng.uniform(x0, x1), rng.uniform(y0, y1), rng.uniform(8, 30)
        out.append(circle(x, y, r, WHITE, OUTLINE, 4, extra='fill-opacity="0.55"'))
        out.append(circle(x - r * 0.35, y - r * 0.35, r * 0.22, WHITE, None))
    return out


def new_badge(cx, cy, r):
    pts = star_points(cx, cy, r, r * 0.8, 14)
    return [path(rounded_d(pts, 6), "#ffe14a", OUTLINE, 8),
            circle(cx, cy, r * 0.66, "none", "#ff8a1f", 6),
            lettering.word("NEW!", cx - lettering.measure("NEW!", 0.14) * r * 0.34 / 2,
                           cy + r * 0.17, r * 0.34, "#ff4f8b", weight=0.26, rim=0.09, gap=0.14,
                           shine=False)]


def advert_svg():
    doc = Doc(1920, 1080)
    rng = random.Random(42)
    doc.add(sunburst(1240, 520, 28, 1600, "#ff4f8b", "#ff77a8"))
    vignette = doc.radial([(0, WHITE, 0.35), (0.6, WHITE, 0), (1, "#7a1f4a", 0.35)], 0.62,
                          0.48, 0.75)
    doc.add(rect(0, 0, 1920, 1080, vignette, None))
    wave = doc.linear([(0, "#7ee8ff"), (1, "#2fb5d8")])
    doc.add(path("M0 900 Q240 850 480 900 T960 900 T1440 900 T1920 900 L1920 1080 L0 1080 Z",
                 wave, OUTLINE, 8))
    doc.add(path("M0 950 Q240 910 480 950 T960 950 T1440 950 T1920 950", "none", WHITE, 8,
                 extra='opacity="0.5"'))
    doc.add(bubbles(rng, 26, (980, 180, 1620, 900)))
    doc.add(soda_can(doc, 1080, 260, 340, 600))
    doc.add(new_badge(1560, 400, 120))
    size = 190
    doc.add(lettering.word("FIZZ", 150, 500, size, "#ffe14a", weight=0.3, rim=0.08))
    doc.add(lettering.word("POP!", 190, 770, size, WHITE, weight=0.3, rim=0.08))
    doc.add(group(birds.bird_shapes(birds.BY_NAME["Toucan"], 0), "translate(1056 420) "
                  "scale(-0.78 0.78)"))
    for sx, sy, s in ((120, 300, 26), (880, 260, 20), (960, 640, 30), (1700, 640, 24),
                      (620, 900, 18), (1820, 860, 22)):
        doc.add(sparkle(sx, sy, s))
    return doc.text()


def pictures():
    yield "logo", logo_svg()
    yield "advert_panel", advert_svg()
