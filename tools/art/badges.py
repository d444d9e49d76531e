"""Pictures built from the street's actors: goal badges, lose-screen notices, the tap hint and
the bird-shop cards."""

import math

from svg import (OUTLINE, Doc, circle, ellipse, group, limb, num, path, rect, rounded_d, shade,
                 smooth_d)
import people
import street
from people_kinds import BY_NAME, KINDS
from people_poses import stand, zombie

WHITE = "#ffffff"
BADGE_BG = {"policeman": "#9cc8ff", "policewoman": "#9cc8ff", "swat": "#ff9c8f",
            "zombie": "#c4ec9a"}


def portrait(doc, kind, pose, cx, cy, r, scale=1.45):
    """A head-and-shoulders view of a pedestrian inside a circle of radius r."""
    body, parts = people.figure_parts(kind, pose)
    hx, hy = body.head_centre()
    clip = doc.clip(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"/>')
    inner = group(parts, f"translate({num(cx)} {num(cy - r * 0.12)}) scale({scale}) "
                         f"translate({num(-hx - 4)} {num(-hy)})")
    return f"<g {clip}>\n{inner}\n</g>"


def badge_svg(name):
    doc = Doc(200, 200)
    kind = BY_NAME["man1" if name == "zombie" else name]
    pose = zombie()[0] if name == "zombie" else stand()[0]
    ring = doc.linear([(0, "#fff08a"), (0.5, "#ffc93c"), (1, "#f0a818")])
    bg = doc.radial([(0, WHITE), (1, BADGE_BG.get(name, "#bde9ff"))], 0.5, 0.4, 0.6)
    doc.add(circle(100, 104, 92, shade("#f0a818", 0.7), OUTLINE, 6))
    doc.add(circle(100, 98, 92, ring, OUTLINE, 6))
    doc.add(circle(100, 98, 76, bg, None))
    doc.add(portrait(doc, kind, pose, 100, 98, 76))
    doc.add(circle(100, 98, 76, "none", OUTLINE, 5))
    doc.add(path("M40 58 Q60 22 100 18", "none", WHITE, 6, extra='opacity="0.7"'))
    return doc.text()


def no_sign(cx, cy, r, w=22):
    red = "#e5383b"
    a = (cx - r * 0.7, cy - r * 0.7)
    b = (cx + r * 0.7, cy + r * 0.7)
    line = f"M{num(a[0])} {num(a[1])} L{num(b[0])} {num(b[1])}"
    return [circle(cx, cy, r, "none", OUTLINE, w + 10), circle(cx, cy, r, "none", red, w),
            path(line, "none", OUTLINE, w + 10), path(line, "none", red, w)]


def warning(x, y, s):
    tri = [(x, y - s), (x + s * 1.1, y + s * 0.8), (x - s * 1.1, y + s * 0.8)]
    return [path(rounded_d(tri, s * 0.2), "#ffd23f", OUTLINE, 5),
            path(f"M{num(x)} {num(y - s * 0.45)} L{num(x)} {num(y + s * 0.2)}", "none", OUTLINE,
                 s * 0.22),
            circle(x, y + s * 0.52, s * 0.12, OUTLINE, None)]


def notice_frame(doc, top, bottom):
    fill = doc.linear([(0, top), (1, bottom)])
    return [rect(8, 18, 584, 274, shade(bottom, 0.7), OUTLINE, 6, rx=48),
            rect(8, 8, 584, 270, fill, OUTLINE, 6, rx=48),
            path("M60 22 L540 22", "none", WHITE, 6, extra='opacity="0.6"')]


def notice_swat_svg():
    doc = Doc(600, 300)
    doc.add(notice_frame(doc, "#ffb3a8", "#ff7a6b"))
    doc.add(circle(300, 146, 108, "#ffe3de", None))
    doc.add(portrait(doc, BY_NAME["swat"], stand()[0], 300, 146, 108, 2.0))
    doc.add(no_sign(300, 146, 108))
    doc.add(warning(92, 140, 44), warning(508, 140, 44))
    return doc.text()


def empty_sack(cx, cy):
    """A sack lying on its side with its open mouth to the right and nothing left inside."""
    sack = [(cx + 34, cy - 22), (cx - 10, cy - 60), (cx - 80, cy - 40), (cx - 100, cy + 14),
            (cx - 74, cy + 56), (cx - 10, cy + 60), (cx + 34, cy + 24)]
    mx = cx + 56
    frill = [(mx + 18 * math.cos(a / 10 * math.tau) * (1.15 if a % 2 else 0.9),
              cy + 42 * math.sin(a / 10 * math.tau) * (1.1 if a % 2 else 0.95)) for a in range(10)]
    return [
        ellipse(cx - 10, cy + 62, 96, 12, OUTLINE, None, extra='opacity="0.2"'),
        path(smooth_d(sack), "#d9a86c", OUTLINE, 6),
        path(f"M{cx - 60} {cy - 10} Q{cx - 30} {cy - 24} {cx + 10} {cy - 18}", "none",
             "#b8844c", 5),
        path(f"M{cx - 70} {cy + 24} Q{cx - 30} {cy + 36} {cx + 16} {cy + 28}", "none",
             "#b8844c", 5),
        rect(cx + 26, cy - 24, 22, 48, "#c8954f", OUTLINE, 5, rx=8),
        path(smooth_d(frill), "#e8bd84", OUTLINE, 5),
        ellipse(mx + 3, cy + 2, 10, 28, "#5a3a22", None),
        path(f"M{mx - 8} {cy - 44} Q{mx + 30} {cy - 90} {mx + 60} {cy - 58}", "none", OUTLINE,
             10),
        path(f"M{mx - 8} {cy - 44} Q{mx + 30} {cy - 90} {mx + 60} {cy - 58}", "none",
             "#c8954f", 5),
        circle(mx + 44, cy + 30, 9, "#e6dccb", OUTLINE, 3),
        circle(mx + 62, cy + 14, 6, "#e6dccb", OUTLINE, 3),
        circle(mx + 58, cy + 44, 4, "#e6dccb", OUTLINE, 2.5),
    ]


def cross(cx, cy, s):
    d = f"M{cx - s} {cy - s} L{cx + s} {cy + s} M{cx + s} {cy - s} L{cx - s} {cy + s}"
    return [path(d, "none", OUTLINE, 26), path(d, "none", "#e5383b", 16)]


def notice_ammo_svg():
    doc = Doc(600, 300)
    doc.add(notice_frame(doc, "#ffe08a", "#ffb347"))
    doc.add(empty_sack(170, 150))
    doc.add(circle(446, 146, 84, "#fff6d8", OUTLINE, 5))
    doc.add(street.dropping(doc, 446, 156, 92))
    doc.add(cross(446, 146, 58))
    return doc.text()


# ---------------------------------------------------------------- tap hint


def tap_hand_svg():
    """A pointing hand whose fingertip sits at the picture's centre."""
    doc = Doc(200, 200)
    skin, cuff = "#ffffff", "#3aa0ff"
    palm = [(112, 128), (150, 120), (176, 140), (178, 176), (150, 198), (112, 196), (96, 170)]
    finger = [(100, 100), (116, 112), (112, 150)]
    out = [limb(finger, skin, 22, OUTLINE, 5),
           path(smooth_d(palm), skin, OUTLINE, 5)]
    for x, y in ((132, 126), (150, 132), (164, 146)):
        out.append(path(f"M{x} {y} q12 -4 18 6", "none", OUTLINE, 4))
    out.append(path(rounded_d([(150, 190), (186, 160), (200, 176), (166, 206)], 6), cuff,
                    OUTLINE, 5))
    out.append(ellipse(104, 104, 4, 3, "#ffd6e0", None))
    # The finger's rounded tip, not the end of its line, lands on the centre.
    doc.add(group(out, "translate(100 100) scale(0.8) translate(-85.6 -89.3)"))
    return doc.text()


def tap_ring_svg():
    doc = Doc(200, 200)
    doc.add(circle(100, 100, 70, WHITE, None, extra='opacity="0.25"'))
    doc.add(circle(100, 100, 70, "none", OUTLINE, 18))
    doc.add(circle(100, 100, 70, "none", WHITE, 10))
    doc.add(circle(100, 100, 40, "none", WHITE, 5, extra='opacity="0.7"'))
    return doc.text()


# ---------------------------------------------------------------- shop cards


# A card is tall enough for its stat rows and a Buy button a thumb can press on a small phone.
CARD_W, CARD_H = 320, 600
CARD_ROWS = (300, 348)


def card_svg(selected):
    doc = Doc(CARD_W, CARD_H)
    edge = "#ffc93c" if selected else "#9fd2ff"
    fill = "#fff7d6" if selected else "#f4fbff"
    top = doc.linear([(0, "#ffe9a0" if selected else "#8fd3f5"),
                      (1, "#fff7d6" if selected else "#d8f4ff")])
    doc.add(rect(6, 14, 308, CARD_H - 20, shade(edge, 0.7), OUTLINE, 6, rx=36))
    doc.add(rect(6, 6, 308, CARD_H - 20, edge, OUTLINE, 6, rx=36))
    doc.add(rect(20, 20, 280, CARD_H - 48, fill, OUTLINE, 4, rx=24))
    doc.add(path("M20 250 L20 44 Q20 20 44 20 L276 20 Q300 20 300 44 L300 250 Z", top, OUTLINE,
                 4))
    doc.add(path("M44 30 L276 30", "none", WHITE, 5, extra='opacity="0.7"'))
    # A strip for each stat the card shows: the droppings and the reload.
    for y in CARD_ROWS:
        doc.add(rect(28, y, 264, 40, shade(fill, 0.95), None, rx=12))
    return doc.text()


def marker_svg():
    doc = Doc(CARD_W, CARD_H)
    doc.add(rect(4, 4, 312, CARD_H - 16, "none", "#5fd35a", 8, rx=38, extra='opacity="0.9"'))
    doc.add(circle(268, 52, 40, shade("#5fd35a", 0.7), OUTLINE, 5))
    doc.add(circle(268, 46, 40, "#5fd35a", OUTLINE, 5))
    tick = "M248 46 L262 60 L290 30"
    doc.add(path(tick, "none", OUTLINE, 20), path(tick, "none", WHITE, 10))
    return doc.text()


def pictures():
    for kind in KINDS:
        yield f"goal_{kind.name}", badge_svg(kind.name)
    yield "goal_zombie", badge_svg("zombie")
    yield "notice_swat", notice_swat_svg()
    yield "notice_out_of_ammo", notice_ammo_svg()
    yield "tap_hand", tap_hand_svg()
    yield "tap_ring", tap_ring_svg()
    yield "card_panel", card_svg(False)
    yield "card_panel_selected", card_svg(True)
    yield "card_selected_marker", marker_svg()
