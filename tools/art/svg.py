"""Small SVG writing helpers shared by every art generator.

Shapes are returned as strings; a Doc collects them with its gradients and writes a file.
Numbers are rounded to one decimal so the files stay small.
"""

import math

OUTLINE = "#2b2233"


def num(v):
    r = round(v, 1)
    if r == int(r):
        return str(int(r))
    return f"{r:.1f}"


def pts(points):
    return " ".join(f"{num(x)} {num(y)}" for x, y in points)


# ---------------------------------------------------------------- colours


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i : i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return "#" + "".join(f"{max(0, min(255, int(round(v)))):02x}" for v in t)


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def shade(c, f):
    """Darker (f < 1) or lighter towards white (f > 1) version of a colour."""
    if f <= 1:
        return hexc(tuple(v * f for v in rgb(c)))
    return mix(c, "#ffffff", f - 1)


# ---------------------------------------------------------------- geometry


def rot(p, deg, about=(0, 0)):
    """Rotates p clockwise on screen (y points down) by deg around about."""
    a = math.radians(deg)
    dx, dy = p[0] - about[0], p[1] - about[1]
    return (
        about[0] + dx * math.cos(a) - dy * math.sin(a),
        about[1] + dx * math.sin(a) + dy * math.cos(a),
    )


def limb_dir(angle):
    """Unit vector of a limb at angle degrees from straight down, positive towards +x."""
    a = math.radians(angle)
    return (math.sin(a), math.cos(a))


def along(p, angle, length):
    d = limb_dir(angle)
    return (p[0] + d[0] * length, p[1] + d[1] * length)


def polar(cx, cy, r, deg):
    """Point on a circle; deg is the screen angle (0 = +x, 90 = down)."""
    a = math.radians(deg)
    return (cx + r * math.cos(a), cy + r * math.sin(a))


# ---------------------------------------------------------------- attributes


def paint(fill="none", stroke=None, sw=None, extra=""):
    s = f' fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}"'
        if sw is not None:
            s += f' stroke-width="{num(sw)}"'
        s += ' stroke-linejoin="round" stroke-linecap="round"'
    if extra:
        s += " " + extra
    return s


# ---------------------------------------------------------------- shapes


def path(d, fill="none", stroke=OUTLINE, sw=4, extra=""):
    return f'<path d="{d}"{paint(fill, stroke, sw, extra)}/>'


def circle(cx, cy, r, fill, stroke=OUTLINE, sw=4, extra=""):
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{paint(fill, stroke, sw, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=OUTLINE, sw=4, extra=""):
    return (
        f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}"'
        f"{paint(fill, stroke, sw, extra)}/>"
    )


def rect(x, y, w, h, fill, stroke=OUTLINE, sw=4, rx=0, extra=""):
    r = f' rx="{num(rx)}"' if rx else ""
    return (
        f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{r}'
        f"{paint(fill, stroke, sw, extra)}/>"
    )


def poly_d(points, closed=True):
    d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points)
    return d + (" Z" if closed else "")


def polygon(points, fill, stroke=OUTLINE, sw=4, extra=""):
    return path(poly_d(points), fill, stroke, sw, extra)


def rounded_d(points, r):
    """Closed path through points with every corner rounded by a quadratic curve."""
    n = len(points)
    out = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        rr = r[i] if isinstance(r, (list, tuple)) else r
        a = _towards(p1, p0, rr)
        b = _towards(p1, p2, rr)
        out.append(("L" if out else "M") + f"{num(a[0])} {num(a[1])}")
        out.append(f"Q{num(p1[0])} {num(p1[1])} {num(b[0])} {num(b[1])}")
    return " ".join(out) + " Z"


def _towards(p, q, dist):
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = math.hypot(dx, dy) or 1
    dist = min(dist, length / 2)
    return (p[0] + dx / length * dist, p[1] + dy / length * dist)


def smooth_d(points, closed=True, tension=0.5):
    """Catmull-Rom curve through points, as cubic Bezier segments."""
    n = len(points)
    if n < 3:
        return poly_d(points, closed)
    segs = n if closed else n - 1
    d = f"M{num(points[0][0])} {num(points[0][1])}"
    for i in range(segs):
        p0 = points[(i - 1) % n] if (closed or i > 0) else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (closed or i + 2 < n) else points[-1]
        t = tension / 3 * 2
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 2, p1[1] + (p2[1] - p0[1]) * t / 2)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 2, p2[1] - (p3[1] - p1[1]) * t / 2)
        d += f" C{num(c1[0])} {num(c1[1])} {num(c2[0])} {num(c2[1])} {num(p2[0])} {num(p2[1])}"
    return d + (" Z" if closed else "")


def limb(points, color, width, outline=OUTLINE, ow=4):
    """A thick rounded stroke with a dark rim: the rim first, the colour on top."""
    d = poly_d(points, closed=False)
    return [
        path(d, "none", outline, width + 2 * ow),
        path(d, "none", color, width),
    ]


def star_points(cx, cy, r_out, r_in, n=5, start=-90):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        out.append(polar(cx, cy, r, start + i * 180 / n))
    return out


def blob_points(cx, cy, r, n, wobble, rng, start=0):
    """A lumpy closed outline for splats, bushes and clouds."""
    return [
        polar(cx, cy, r * (1 + rng.uniform(-wobble, wobble)), start + i * 360 / n)
        for i in range(n)
    ]


def group(children, transform=None, extra=""):
    t = f' transform="{transform}"' if transform else ""
    e = f" {extra}" if extra else ""
    return f"<g{t}{e}>\n" + "\n".join(flatten(children)) + "\n</g>"


def flatten(items):
    for it in items:
        if isinstance(it, (list, tuple)):
            yield from flatten(it)
        elif it:
            yield it


# ---------------------------------------------------------------- documents


class Doc:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0

    def add(self, *items):
        self.body.extend(flatten(items))

    def new_id(self, prefix):
        self._ids += 1
        return f"{prefix}{self._ids}"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units="objectBoundingBox"):
        """Adds a linear gradient; stops are (offset, colour[, opacity]). Returns its url."""
        return self._gradient("linearGradient", "g", stops, units,
                              x1=x1, y1=y1, x2=x2, y2=y2)

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, units="objectBoundingBox"):
        return self._gradient("radialGradient", "r", stops, units, cx=cx, cy=cy, r=r)

    def _gradient(self, tag, prefix, stops, units, **geometry):
        gid = self.new_id(prefix)
        attrs = " ".join(f'{k}="{num(v)}"' for k, v in geometry.items())
        s = "".join(_stop(st) for st in stops)
        self.defs.append(f'<{tag} id="{gid}" {attrs} gradientUnits="{units}">{s}</{tag}>')
        return f"url(#{gid})"

    def clip(self, shape):
        cid = self.new_id("c")
        self.defs.append(f'<clipPath id="{cid}">{shape}</clipPath>')
        return f'clip-path="url(#{cid})"'

    def text(self):
        head = (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(self.w)}" '
            f'height="{num(self.h)}" viewBox="0 0 {num(self.w)} {num(self.h)}">\n'
        )
        defs = ("<defs>" + "".join(self.defs) + "</defs>\n") if self.defs else ""
        return head + defs + "\n".join(self.body) + "\n</svg>\n"


def _stop(st):
    off, col = st[0], st[1]
    op = f' stop-opacity="{num(st[2])}"' if len(st) > 2 else ""
    return f'<stop offset="{num(off)}" stop-color="{col}"{op}/>'
