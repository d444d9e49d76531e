"""Letters drawn as thick rounded strokes, for the logo and the advert (no fonts needed).

A glyph is path data in units of its x-height (capitals: cap height), with the baseline at
y = 0 and y going up as negative numbers, plus its advance and the dots it carries.
"""

from svg import OUTLINE, num

GLYPHS = {
    # lower case of the logo
    "B": ("M0 0 V-1.5 H0.42 A0.36 0.36 0 0 1 0.42 -0.78 H0 M0.42 -0.78 H0.5 "
          "A0.39 0.39 0 0 1 0.5 0 H0", 1.06, []),
    "r": ("M0 0 V-1 M0 -0.55 Q0.08 -1 0.62 -0.98", 0.78, []),
    "i": ("M0 0 V-1", 0.36, [(0, -1.5)]),
    "m": ("M0 0 V-1 M0 -0.62 Q0 -1 0.36 -1 Q0.7 -1 0.7 -0.62 V0 M0.7 -0.62 Q0.7 -1 1.06 -1 "
          "Q1.4 -1 1.4 -0.62 V0", 1.66, []),
    "b": ("M0 -1.55 V0 M0 -0.5 A0.5 0.5 0 1 0 1 -0.5 A0.5 0.5 0 1 0 0 -0.5", 1.24, []),
    "l": ("M0 -1.55 V-0.22 Q0 0 0.22 0", 0.5, []),
    "e": ("M0.04 -0.5 H0.98 A0.49 0.5 0 1 0 0.82 -0.14", 1.2, []),
    # capitals of the advert
    "F": ("M0.66 -1 H0 V0 M0 -0.52 H0.52", 0.86, []),
    "I": ("M0 0 V-1", 0.34, []),
    "Z": ("M0 -1 H0.7 L0 0 H0.72", 0.94, []),
    "P": ("M0 0 V-1 H0.36 A0.27 0.27 0 0 1 0.36 -0.46 H0", 0.8, []),
    "O": ("M0 -0.5 A0.46 0.5 0 1 0 0.92 -0.5 A0.46 0.5 0 1 0 0 -0.5", 1.14, []),
    "N": ("M0 0 V-1 L0.72 0 V-1", 0.96, []),
    "E": ("M0.64 -1 H0 V0 H0.64 M0 -0.5 H0.52", 0.86, []),
    "W": ("M0 -1 L0.22 0 L0.5 -0.72 L0.78 0 L1 -1", 1.22, []),
    "!": ("M0 -1 V-0.38", 0.36, [(0, 0)]),
    " ": ("", 0.45, []),
}


def measure(text, gap=0.2):
    return sum(GLYPHS[c][1] for c in text) + gap * (len(text) - 1)


def word(text, x, y, size, fill, weight=0.34, rim=0.12, gap=0.2, shadow=0.1, shine=True,
         dot=None):
    """The text with its left end at x and its baseline at y, size = x-height in pixels.

    Returns shapes drawn in layers: shadow, rim, colour, shine. dot(cx, cy, size) may draw the
    dots (of i and !) itself; by default they are round strokes like the rest.
    """
    layers = {"shadow": [], "rim": [], "fill": [], "shine": [], "dots": []}
    cx = x
    for c in text:
        d, adv, dots = GLYPHS[c]
        tf = f"translate({num(cx)} {num(y)}) scale({num(size)})"
        if d:
            layers["shadow"].append(
                f'<path d="{d}" transform="translate(0 {num(size * shadow)}) {tf}" fill="none" '
                f'stroke="{OUTLINE}" stroke-width="{weight + 2 * rim:.3f}" '
                f'stroke-linecap="round" stroke-linejoin="round" opacity="0.35"/>')
            layers["rim"].append(_stroke(d, tf, OUTLINE, weight + 2 * rim))
            layers["fill"].append(_stroke(d, tf, fill, weight))
            if shine:
                layers["shine"].append(_stroke(d, f"translate({num(-size * 0.05)} "
                                                  f"{num(-size * 0.06)}) {tf}", "#ffffff",
                                               weight * 0.14, 'opacity="0.7"'))
        for dx, dy in dots:
            px, py = cx + dx * size, y + dy * size
            if dot:
                layers["dots"].append(dot(px, py, size))
            else:
                r = size * weight * 0.62
                layers["dots"].append([
                    f'<circle cx="{num(px)}" cy="{num(py)}" r="{num(r + size * rim)}" '
                    f'fill="{OUTLINE}"/>',
                    f'<circle cx="{num(px)}" cy="{num(py)}" r="{num(r)}" fill="{fill}"/>'])
        cx += (adv + gap) * size
    return [layers[k] for k in ("shadow", "rim", "fill", "shine", "dots")]


def _stroke(d, tf, colour, width, extra=""):
    e = f" {extra}" if extra else ""
    return (f'<path d="{d}" transform="{tf}" fill="none" stroke="{colour}" '
            f'stroke-width="{width:.3f}" stroke-linecap="round" stroke-linejoin="round"{e}/>')
