"""The parametric pedestrian: a Kind dressed on a Pose, drawn on a 128 x 256 view box.

The figure faces right and stands with its shoes on the bottom edge. Coordinates below are
relative to the hip; the whole figure is moved into place at the end.
"""

import math
import random

from svg import (OUTLINE, Doc, along, blob_points, circle, ellipse, group, limb, limb_dir,
                 mix, num, path, polygon, rect, rot, rounded_d, shade, smooth_d, star_points)
from people_head import head
from people_kinds import KINDS
from people_poses import STATES

W, H = 128, 256
GROUND = 254
ZOMBIE_SKIN = "#9fcf6a"
ZOMBIE_DULL = "#8d927e"


def _angry_skin(skin):
    return mix(skin, "#ff3b2f", 0.5)


class Body:
    """Bone lengths and joint positions of one kind in one pose."""

    def __init__(self, kind, pose):
        h = kind.height
        self.kind, self.pose = kind, pose
        self.thigh, self.shin = 38 * h, 34 * h
        self.torso = 50 * h
        self.upper, self.fore = 28 * h, 26 * h
        self.fw, self.bw = 21 * kind.chest, 18 * kind.chest
        self.r = kind.head_r
        self.legs = {n: self._leg(n, *getattr(pose, n + "_leg")) for n in ("near", "far")}

    def _leg(self, which, thigh, bend):
        hip = (3, -2) if which == "near" else (-3, -2)
        knee = along(hip, thigh, self.thigh)
        s = thigh - bend
        ankle = along(knee, s, self.shin)
        d = limb_dir(s)
        fwd = (d[1], -d[0])
        heel = (ankle[0] - 4 * fwd[0] + 4 * d[0], ankle[1] - 4 * fwd[1] + 4 * d[1])
        toe = (ankle[0] + 12 * fwd[0] + 4 * d[0], ankle[1] + 12 * fwd[1] + 4 * d[1])
        return {"hip": hip, "knee": knee, "ankle": ankle, "heel": heel, "toe": toe}

    def lowest(self):
        return max(max(l["heel"][1], l["toe"][1]) for l in self.legs.values()) + 5.5 + 4

    def up(self, p):
        """A point of the upper body (given unleaned) after the lean."""
        return rot(p, self.pose.lean)

    def shoulder(self):
        return self.up((1, -self.torso + 9))

    def head_centre(self):
        return self.up((6, -self.torso - 6 - 0.8 * self.r))

    def neck(self):
        return self.up((3, -self.torso + 2))


def _colours(kind, face):
    skin = kind.skin
    shirt, legs, shoe = kind.shirt, kind.legs, kind.shoe
    if face == "zombie":
        skin = ZOMBIE_SKIN
        shirt, legs = mix(shirt, ZOMBIE_DULL, 0.35), mix(legs, ZOMBIE_DULL, 0.35)
    return skin, shirt, legs, shoe


def _draw_leg(body, which, skin, legs_col, shoe):
    kind = body.kind
    leg = body.legs[which]
    f = 0.82 if which == "far" else 1.0
    w = kind.limb_w + 1
    line = [leg["hip"], leg["knee"], leg["ankle"]]
    style = kind.leg_style
    out = []
    bare = style in ("skirt", "shorts", "longskirt")
    out += limb(line, shade(skin if bare else legs_col, f), w)
    if style == "shorts":
        end = along(leg["hip"], _angle(leg["hip"], leg["knee"]), body.thigh * 0.7)
        out += limb([leg["hip"], end], shade(legs_col, f), w + 4)
    out += limb([leg["heel"], leg["toe"]], shade(shoe, f), 11)
    if "kneepads" in kind.extras:
        out.append(ellipse(leg["knee"][0] + 2, leg["knee"][1], 8, 9, shade(kind.hat, f * 0.9),
                           OUTLINE, 3))
    return out


def _angle(a, b):
    return math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))


def _arm_points(body, which):
    upper, bend = getattr(body.pose, which + "_arm")
    s = body.shoulder()
    if which == "far":
        s = (s[0] - 5, s[1] + 1)
    elbow = along(s, upper, body.upper)
    wrist = along(elbow, upper + bend, body.fore)
    return s, elbow, wrist, upper + bend


def _draw_arm(body, which, skin, shirt):
    kind, pose = body.kind, body.pose
    f = 0.82 if which == "far" else 1.0
    s, elbow, wrist, fore_angle = _arm_points(body, which)
    w = kind.limb_w - 1
    out = []
    if kind.sleeve == "long":
        out += limb([s, elbow, wrist], shade(shirt, f), w)
    else:
        out += limb([s, elbow, wrist], shade(skin, f), w - 1)
        sleeve_end = along(s, _angle(s, elbow), body.upper * 0.55)
        out += limb([s, sleeve_end], shade(shirt, f), w + 3)
    hand_col = "#1e1a22" if "gloves" in kind.extras else skin
    hand = along(wrist, fore_angle, 3)
    hr = kind.limb_w * 0.5 + (2.5 if pose.fists else 1.5)
    out.append(circle(hand[0], hand[1], hr, shade(hand_col, f), OUTLINE, 3.5))
    if pose.fists:
        k = along(hand, fore_angle + 90, hr * 0.45)
        out.append(path(f"M{num(k[0] - 3)} {num(k[1])} l6 0", "none", OUTLINE, 2))
    if which == "near" and ("patch" in kind.extras or "vest" in kind.extras):
        p = along(s, _angle(s, elbow), 6)
        if "vest" in kind.extras:
            out.append(circle(p[0], p[1], 9, kind.hat, OUTLINE, 3))
        else:
            out.append(circle(p[0], p[1], 4.5, "#ffd23f", OUTLINE, 2))
    return out


def _torso(body, shirt, legs_col, face):
    kind = body.kind
    T, fw, bw = body.torso, body.fw, body.bw
    out = []
    out.append(path(rounded_d([(-bw + 1, -18), (fw - 1, -18), (fw - 2, 7), (-bw + 2, 7)], 6),
                    legs_col, OUTLINE, 4))
    shirt_pts = [(-bw, -T + 10), (-bw + 5, -T), (fw - 6, -T), (fw, -T + 10),
                 (fw + kind.belly, -T * 0.42), (fw - 1, -6), (-bw + 1, -6), (-bw - 1, -T * 0.5)]
    out.append(path(rounded_d(shirt_pts, [8, 6, 6, 8, 10, 4, 4, 8]), shirt, OUTLINE, 4))
    ex = kind.extras
    if "stripe" in ex:
        y = -T * 0.55
        out.append(path(f"M{num(-bw)} {num(y)} L{num(fw + kind.belly * 0.8)} {num(y - 1)}",
                        "none", kind.accent if kind.name != "man4" else "#ffffff", 5))
    if "tie" in ex:
        out.append(path(rounded_d([(fw - 9, -T + 2), (fw - 3, -T + 2), (fw, -T * 0.38),
                                   (fw - 5, -T * 0.3)], 2), kind.accent, OUTLINE, 2.5))
    if "buttons" in ex:
        for k in (0.72, 0.52, 0.32):
            out.append(circle(fw - 4 + kind.belly * 0.6, -T * k, 2.2, kind.accent, None))
    if "pocket" in ex:
        out.append(path(rounded_d([(fw - 16, -T * 0.36), (fw - 1, -T * 0.36), (fw - 1, -8),
                                   (fw - 18, -8)], 4), shade(shirt, 0.85), OUTLINE, 2.5))
    if "badge" in ex:
        out.append(polygon(star_points(fw - 7, -T * 0.72, 6, 2.8), "#ffd23f", OUTLINE, 2))
        out.append(rect(fw - 12, -T * 0.52, 9, 4, "#e8e8ee", OUTLINE, 1.5, rx=1))
    if "vest" in ex:
        out.append(path(rounded_d([(-bw - 3, -T + 6), (fw + 3, -T + 4), (fw + 5, -10),
                                   (-bw - 3, -10)], 7), kind.hat, OUTLINE, 4))
        for y0 in (-T * 0.5, -T * 0.26):
            out.append(rect(fw - 9, y0, 12, 10, shade(kind.hat, 0.75), OUTLINE, 2.5, rx=2))
        out.append(rect(-bw + 2, -T * 0.72, 14, 6, kind.accent, OUTLINE, 2, rx=2))
    if "belt" in ex and kind.leg_style == "trousers":
        out.append(path(f"M{num(-bw + 1)} -9 L{num(fw - 1)} -9", "none", "#2b2233", 5))
        out.append(rect(fw - 8, -12, 6, 6, "#ffd23f", OUTLINE, 1.5, rx=1))
    if "bag" in ex:
        out.append(path(f"M{num(fw - 5)} {num(-T + 3)} L{num(-bw - 2)} -6", "none", OUTLINE,
                        3.5))
        out.append(path(rounded_d([(-bw - 12, -16), (-bw + 6, -16), (-bw + 7, 2),
                                   (-bw - 13, 2)], 4), kind.accent, OUTLINE, 3))
    if face == "zombie":
        for x, y in ((fw - 10, -T * 0.62), (-bw + 6, -T * 0.3)):
            out.append(path(f"M{num(x)} {num(y)} l4 6 l3 -4 l3 5", "none", shade(shirt, 0.55),
                            2.5))
    if "hood" in ex:
        out.append(path(smooth_d([(-bw - 2, -T + 4), (-bw + 4, -T - 6), (6, -T - 2),
                                  (2, -T + 6), (-bw + 4, -T + 12)]), shade(shirt, 0.88),
                        OUTLINE, 3.5))
    return out


def _skirt(body, legs_col):
    kind = body.kind
    style = kind.leg_style
    if style not in ("skirt", "longskirt"):
        return []
    knees = [body.legs[n]["knee"] for n in ("near", "far")]
    ankles = [body.legs[n]["ankle"] for n in ("near", "far")]
    if style == "skirt":
        y = max(k[1] for k in knees) - 4
        x0, x1 = min(k[0] for k in knees) - 9, max(k[0] for k in knees) + 9
    else:
        y = max(a[1] for a in ankles) - 14
        x0, x1 = min(a[0] for a in ankles) - 8, max(a[0] for a in ankles) + 8
    top_f, top_b = body.up((body.fw - 1, -16)), body.up((-body.bw + 1, -16))
    pts = [top_b, top_f, (x1, y - 2), (x0, y)]
    return [path(rounded_d(pts, 5), legs_col, OUTLINE, 4),
            path(f"M{num(x0 + 4)} {num(y - 5)} L{num(x1 - 4)} {num(y - 7)}", "none",
                 shade(legs_col, 0.78), 2.5)]


def splat(cx, cy, size, rng):
    pts = blob_points(cx, cy, size, 9, 0.3, rng, rng.uniform(0, 40))
    out = [path(smooth_d(pts), "#ffffff", OUTLINE, 2.5)]
    for i in range(3):
        a = rng.uniform(0, 360)
        p = along((cx, cy), a, size * rng.uniform(1.35, 1.8))
        out.append(circle(p[0], p[1], size * rng.uniform(0.18, 0.3), "#ffffff", OUTLINE, 2))
    out.append(circle(cx - size * 0.3, cy - size * 0.3, size * 0.22, "#e6ecef", None))
    return out


def _marks(body, frame):
    out = []
    hc = body.head_centre()
    r = body.r
    for m in body.pose.marks:
        if m.startswith("anger"):
            k = 1.25 if m == "anger_big" else 1.0
            cx, cy = hc[0] + 0.95 * r, hc[1] - 0.95 * r
            for ang in (45, 135, 225, 315):
                a = along((cx, cy), ang, 5 * k)
                b = along((cx, cy), ang, 10 * k)
                c = along((cx, cy), ang + 40, 9 * k)
                out.append(path(f"M{num(a[0])} {num(a[1])} Q{num(b[0])} {num(b[1])} "
                                f"{num(c[0])} {num(c[1])}", "none", "#e8283c", 3.4 * k))
        if m == "sweat":
            for i, (ox, oy) in enumerate(((-1.25, -0.55), (-1.4, 0.1))):
                x, y = hc[0] + ox * r - (frame % 2) * 4, hc[1] + oy * r - (frame % 2) * 3
                d = (f"M{num(x)} {num(y - 7)} Q{num(x + 5)} {num(y)} {num(x)} {num(y + 3)} "
                     f"Q{num(x - 5)} {num(y)} {num(x)} {num(y - 7)} Z")
                out.append(path(d, "#8fd8ff", OUTLINE, 2))
    return out


def figure_parts(kind, pose, frame=0):
    """Every shape of the figure, relative to its hip, in drawing order."""
    body = Body(kind, pose)
    face = pose.face
    skin, shirt, legs_col, shoe = _colours(kind, face)
    hc, neck = body.head_centre(), body.neck()
    sway = -pose.lean * 1.5 - pose.bob * 2
    face_skin = _angry_skin(skin) if face == "angry" else skin
    behind, front = head(kind, body.r, face, face_skin, sway)
    tilt = pose.lean + pose.tilt
    head_tf = f"translate({num(hc[0])} {num(hc[1])}) rotate({num(tilt)})"
    parts = [
        _draw_arm(body, "far", skin, shirt),
        _draw_leg(body, "far", skin, legs_col, shoe),
        _draw_leg(body, "near", skin, legs_col, shoe),
        group(behind, head_tf) if behind else None,
        group(_torso(body, shirt, legs_col, face), f"rotate({num(pose.lean)})"),
        _skirt(body, legs_col),
        limb([neck, hc], face_skin, 13),
        _draw_arm(body, "near", skin, shirt) if pose.arms_up else None,
        group(front, head_tf),
        None if pose.arms_up else _draw_arm(body, "near", skin, shirt),
    ]
    if pose.splats:
        rng = random.Random(f"{kind.name}{frame}{face}")
        top = rot((-0.15 * body.r, -1.02 * body.r), tilt)
        parts.append(splat(hc[0] + top[0], hc[1] + top[1], 8.5, rng))
        s = body.shoulder()
        parts.append(splat(s[0] - 6, s[1] - 1, 6.5, rng))
        b = body.up((-body.bw + 3, -body.torso * 0.35))
        parts.append(splat(b[0], b[1], 5.5, rng))
    parts.append(_marks(body, frame))
    return body, parts


def figure_svg(kind, pose, frame=0):
    body, parts = figure_parts(kind, pose, frame)
    hip_y = GROUND - body.lowest() - pose.bob
    doc = Doc(W, H)
    doc.add(group(parts, f"translate({num(W / 2 - 2 + pose.dx)} {num(hip_y)})"))
    return doc.text()


def pictures():
    for kind in KINDS:
        for state, poses in STATES.items():
            for i, pose in enumerate(poses()):
                yield f"{kind.name}_{state}_{i}", figure_svg(kind, pose, i)
