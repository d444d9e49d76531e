"""Things in the street besides the actors: the dropping, its trail and splash, the goal
pointer, the spinning coin and the shadow where a drop would land."""

import math
import random

from svg import (OUTLINE, Doc, circle, ellipse, path, polygon, rect, rounded_d, smooth_d,
                 star_points)

WHITE = "#ffffff"
SHADOW = "#dfe7ee"


def dropping(doc, cx, cy, s):
    """A white dropping with its tip up, centred on (cx, cy) with size s (about its width)."""
    pts = [(cx, cy - s * 0.95), (cx + s * 0.22, cy - s * 0.45), (cx + s * 0.5, cy + s * 0.05),
           (cx + s * 0.42, cy + s * 0.42), (cx, cy + s * 0.58), (cx - s * 0.42, cy + s * 0.42),
           (cx - s * 0.5, cy + s * 0.05), (cx - s * 0.22, cy - s * 0.45)]
    fill = doc.radial([(0, WHITE), (0.7, "#f4f7fa"), (1, "#d5dee8")], 0.4, 0.4, 0.7)
    return [
        path(smooth_d(pts), fill, OUTLINE, max(2.5, s * 0.07)),
        ellipse(cx + s * 0.1, cy + s * 0.2, s * 0.2, s * 0.14, "#c9d3a0", None),
        ellipse(cx + s * 0.14, cy + s * 0.22, s * 0.09, s * 0.06, "#8e9a5c", None),
        ellipse(cx - s * 0.2, cy - s * 0.1, s * 0.09, s * 0.16, WHITE, None,
                extra=f'transform="rotate(20 {cx - s * 0.2:.1f} {cy - s * 0.1:.1f})"'),
    ]


def bomb_svg():
    doc = Doc(90, 110)
    doc.add(dropping(doc, 45, 64, 64))
    return doc.text()


def trail_svg(frame):
    doc = Doc(70, 180)
    fade = doc.linear([(0, WHITE, 0), (1, WHITE, 0.85)])
    wob = (-3, 0, 3)[frame]
    streak = [(35 + wob, 6), (44, 70), (50, 140), (47, 176), (23, 176), (20, 140), (26, 70)]
    doc.add(path(smooth_d(streak), fade, "#9fb6cc", 1.5, extra='stroke-opacity="0.5"'))
    rng = random.Random(frame)
    for i in range(4):
        y = 40 + i * 34 + frame * 9
        x = 35 + (14 if i % 2 else -14) + rng.uniform(-3, 3)
        op = 0.3 + 0.15 * i
        doc.add(ellipse(x, y, 3.5, 5.5, WHITE, "#9fb6cc", 1.5,
                        extra=f'opacity="{op:.2f}"'))
    for side in (-1, 1):
        x = 35 + side * (24 + frame)
        doc.add(path(f"M{x} {100 + frame * 6} L{x} {150 + frame * 4}", "none", WHITE, 3,
                     extra='opacity="0.55"'))
    return doc.text()


SPLASH = [
    # (splat radius, flatness, droplet distance, droplet size, number of spikes, opacity)
    (42, 0.55, 50, 8, 6, 1.0),
    (54, 0.45, 70, 8, 9, 1.0),
    (60, 0.36, 94, 6, 9, 0.95),
    (64, 0.22, 108, 4, 0, 0.75),
]


def splash_svg(frame):
    doc = Doc(240, 160)
    r, flat, dist, drop, spikes, op = SPLASH[frame]
    rng = random.Random(7 + frame)
    cx, cy = 120, 92
    pts = []
    n = 16
    for i in range(n):
        a = i * 360 / n
        k = 1 + (0.35 if spikes and i % 2 == 0 else 0) * rng.uniform(0.6, 1.2)
        k *= rng.uniform(0.9, 1.08)
        p = (cx + math.cos(math.radians(a)) * r * k, cy + math.sin(math.radians(a)) * r * k * flat)
        pts.append(p)
    items = [path(smooth_d(pts), WHITE, OUTLINE, 3.5),
             ellipse(cx + r * 0.1, cy + r * flat * 0.25, r * 0.55, r * flat * 0.4, SHADOW, None)]
    for i in range(spikes):
        a = -160 + i * (140 / max(1, spikes - 1)) + rng.uniform(-6, 6)
        d = dist * rng.uniform(0.75, 1.05)
        x = cx + math.cos(math.radians(a)) * d
        y = cy + math.sin(math.radians(a)) * d * 0.75 + (frame * 10 if frame >= 2 else 0)
        s = drop * rng.uniform(0.7, 1.2)
        items.append(ellipse(x, y, s, s * 1.2, WHITE, OUTLINE, 2.5))
    if frame == 3:
        for x in (40, 70, 168, 200):
            items.append(ellipse(x, cy + rng.uniform(-4, 6), 5, 3, WHITE, OUTLINE, 2))
    doc.add(f'<g opacity="{op}">', items, "</g>")
    return doc.text()


def pointer_svg():
    doc = Doc(120, 140)
    fill = doc.linear([(0, "#fff27a"), (0.5, "#ffc93c"), (1, "#ff8f1f")])
    arrow = [(38, 10), (82, 10), (82, 62), (108, 62), (60, 130), (12, 62), (38, 62)]
    doc.add(path(rounded_d(arrow, [10, 10, 4, 8, 6, 8, 4]), fill, OUTLINE, 5))
    doc.add(path("M48 20 L48 66 M30 72 L52 100", "none", WHITE, 6, extra='opacity="0.75"'))
    return doc.text()


def coin_face(doc, cx, cy, r, k=1.0, thick=0.0):
    """A gold coin seen at a turn: k is its visible width (1 = face on), thick its edge."""
    gold, rim, deep = "#ffd23f", "#f0a818", "#c97d0e"
    sw = max(3, r * 0.08)
    if k < 0.05:
        w = r * 0.14
        return [path(rounded_d([(cx - w, cy - r), (cx + w, cy - r), (cx + w, cy + r),
                                (cx - w, cy + r)], w), rim, OUTLINE, sw),
                path(f"M{cx - w * 0.3:.1f} {cy - r * 0.84:.1f} L{cx - w * 0.3:.1f} "
                     f"{cy + r * 0.84:.1f}", "none", "#ffe98a", 3)]
    rx = max(r * k, r * 0.16)
    out = [ellipse(cx + thick, cy, rx, r, deep, OUTLINE, sw)]
    if abs(thick) > 1:
        out.append(path(f"M{cx:.1f} {cy - r} L{cx + thick:.1f} {cy - r} M{cx:.1f} {cy + r} "
                        f"L{cx + thick:.1f} {cy + r}", "none", OUTLINE, sw))
    face = doc.linear([(0, "#fff08a"), (0.55, gold), (1, rim)], 0, 0, 1, 1)
    out.append(ellipse(cx, cy, rx, r, face, OUTLINE, sw))
    out.append(ellipse(cx, cy, rx * 0.74, r * 0.74, "none", rim, sw))
    star = [(cx + (x - cx) * k, y) for x, y in star_points(cx, cy + r * 0.04, r * 0.52, r * 0.22)]
    out.append(polygon(star, "#fff3b0", rim, sw * 0.75))
    out.append(path(f"M{cx - rx * 0.55:.1f} {cy - r * 0.55:.1f} Q{cx - rx * 0.2:.1f} "
                    f"{cy - r * 0.85:.1f} {cx + rx * 0.25:.1f} {cy - r * 0.8:.1f}", "none", WHITE,
                    r * 0.1, extra='opacity="0.8"'))
    return out


def coin_svg(frame):
    doc = Doc(120, 120)
    theta = math.radians(frame * 30)
    doc.add(coin_face(doc, 60, 60, 50, abs(math.cos(theta)), 9 * math.sin(theta)))
    return doc.text()


def landing_shadow_svg():
    """A soft, round-edged shadow on the pavement, darkest in the middle."""
    doc = Doc(256, 96)
    fill = doc.radial([(0, OUTLINE, 0.7), (0.5, OUTLINE, 0.5), (0.8, OUTLINE, 0.18),
                       (1, OUTLINE, 0)])
    doc.add(ellipse(128, 48, 127, 47, fill, None))
    return doc.text()


# The green puff of someone turning into a zombie: (cloud radius, spread, opacity) a frame.
PUFF = [(26, 18, 1.0), (34, 34, 0.9), (38, 50, 0.6)]


def puff_svg(frame):
    """A cartoon cloud of green smoke, growing and thinning frame by frame."""
    doc = Doc(200, 200)
    r, spread, op = PUFF[frame]
    rng = random.Random(31 + frame)
    fill = doc.radial([(0, "#d8ffb0", op), (0.6, "#8fe05a", op), (1, "#4fa83a", op)])
    for i in range(6):
        a = math.radians(i * 60 + rng.uniform(-12, 12))
        k = rng.uniform(0.8, 1.1)
        doc.add(ellipse(100 + math.cos(a) * spread, 100 + math.sin(a) * spread * 0.8, r * k,
                        r * k, fill, OUTLINE, 3 if op > 0.7 else 2))
    doc.add(ellipse(100, 100, r * 1.1, r * 1.1, fill, None))
    return doc.text()


def speed_lines_svg(frame):
    """Streaks of air behind a boosting bird, the wide end at the right, where the bird is."""
    doc = Doc(240, 120)
    rng = random.Random(41 + frame)
    for y in (26, 50, 74, 96):
        length = rng.uniform(110, 200)
        doc.add(rect(230 - length, y - 5, length, 10, "#ffffff", None, rx=5,
                     extra=f'opacity="{rng.uniform(0.55, 0.9):.2f}"'))
    return doc.text()


def hit_pips_svg(hits):
    """Three pips over a head on the way to becoming a zombie: `hits` of them filled green."""
    doc = Doc(180, 60)
    for i in range(3):
        filled = i < hits
        doc.add(circle(30 + 60 * i, 30, 20, "#7be04a" if filled else "#ffffff", OUTLINE, 5,
                       extra="" if filled else 'fill-opacity="0.6"'))
    return doc.text()


def pictures():
    yield "bomb", bomb_svg()
    for i in range(3):
        yield f"bomb_trail_{i}", trail_svg(i)
    for i in range(4):
        yield f"splash_{i}", splash_svg(i)
    yield "pointer", pointer_svg()
    for i in range(6):
        yield f"coin_{i}", coin_svg(i)
    yield "landing_shadow", landing_shadow_svg()
    for i in range(len(PUFF)):
        yield f"zombie_puff_{i}", puff_svg(i)
    for i in range(2):
        yield f"speed_lines_{i}", speed_lines_svg(i)
    for hits in (1, 2):
        yield f"hit_pips_{hits}", hit_pips_svg(hits)
