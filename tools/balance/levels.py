#!/usr/bin/env python3
"""Writes the 50 level records (content/Config/Levels/Level<N>.json) from the table below.

    levels.py [--out CONTENT_DIR]     (default: the repository's content/)

The table is the difficulty curve as authored: per level its goal, how many goal pedestrians
stand, walk and run, how many other ordinary pedestrians, police and SWAT share the street.
The others' kinds and states follow from the level number: kinds join the street as the game
goes on, and later crowds run more and stand less.

The curve is tuned for the human-like player of `brimble-sim balance` (docs/balance.md), who
hits with some 70 % of its drops on the first levels and fewer on busy streets and fast
targets. What moves its win rate most: the goal count against the pigeon's 12 projectiles (a
zombie takes three hits, a police hit costs two), then the crowd: in a zombie level every
ordinary pedestrian is a target, so a stray hit spreads the work and a busier street is much
harder; zombie levels therefore ask for two zombies (three would need 9 of the 12 drops to hit)
and grow harder by a busier street. Police as the goal cost a projectile a hit, so those levels
ask for four or five. Running goal pedestrians and the fast kinds (man4, woman4) cost a few
points more; fewer ordinary pedestrians make a hit level easier (fewer stand in the way).

Tune here, write, then measure with `brimble-sim balance --player human` (balance_run.py
reads its table back; pool seeds with --pool, since 50 runs a level wobble by some 7 points).
"""
import argparse
import json
import os

ORDINARY = ["man1", "woman1", "man2", "woman2", "man3", "woman3", "man4", "woman4"]
POLICE = ["policeman", "policewoman"]
MAX_CROWD = 40

# The level from which each ordinary kind walks the street.
KIND_FROM = {"man1": 1, "woman1": 1, "man2": 3, "woman2": 3, "man3": 7, "woman3": 9,
             "man4": 13, "woman4": 14}

# goal: ("hit", kind) or ("zombies",); count: the goal count; goal_row: the goal kind's
# (standing, walking, running), None for a zombie level; others: other ordinary pedestrians;
# police, swat: how many of each. why: a note for authors, kept in the record.
H, Z = "hit", "zombies"
LEVELS = [
    # n  goal              count goal_row    others police swat  why
    (1, (H, "man1"),         3, (2, 1, 0),    2,  0, 0, "one kind to hit, most of them standing"),
    (2, (H, "woman1"),       3, (2, 1, 0),    3,  0, 0, None),
    (3, (H, "man2"),         4, (1, 1, 0),    5,  0, 0, None),
    (4, (H, "woman2"),       4, (1, 1, 0),    6,  0, 0, None),
    (5, (H, "man1"),         5, (1, 1, 0),    6,  1, 0, "first police: a hit on them costs a projectile"),
    (6, (H, "woman1"),       5, (1, 1, 0),    7,  1, 0, None),
    (7, (H, "man3"),         6, (1, 1, 0),    7,  1, 0, None),
    (8, (Z,),                2, None,         4,  1, 0, "first zombie goal: three hits turn a pedestrian into one"),
    (9, (H, "woman3"),       6, (1, 1, 0),   10,  1, 0, None),
    (10, (H, "man2"),         6, (1, 1, 0),    9,  1, 0, None),
    (11, (Z,),                2, None,        10,  1, 1, None),
    (12, (H, "woman2"),       6, (1, 2, 0),   10,  1, 1, "first SWAT: hitting one fails the level"),
    (13, (H, "man4"),         6, (1, 1, 1),   14,  1, 1, None),
    (14, (H, "woman4"),       7, (1, 2, 0),    7,  2, 1, None),
    (15, (Z,),                2, None,        14,  2, 1, None),
    (16, (H, "man3"),         7, (1, 1, 1),    7,  2, 1, None),
    (17, (H, "woman1"),       7, (1, 2, 0),   12,  2, 1, None),
    (18, (H, "man1"),         7, (1, 1, 2),    8,  2, 1, None),
    (19, (Z,),                2, None,        17,  2, 1, None),
    (20, (H, "policeman"),    4, (0, 0, 2),   20,  1, 3, "police as the goal: two projectiles a hit"),
    (21, (H, "woman3"),       7, (0, 2, 2),   11,  2, 1, None),
    (22, (H, "man4"),         7, (0, 1, 3),   14,  2, 1, None),
    (23, (Z,),                2, None,        20,  3, 2, None),
    (24, (H, "woman2"),       7, (0, 1, 3),   14,  3, 1, None),
    (25, (H, "man2"),         7, (0, 3, 1),   20,  3, 2, None),
    (26, (H, "policewoman"),  5, (1, 2, 0),   12,  1, 2, None),
    (27, (Z,),                2, None,        24,  3, 2, None),
    (28, (H, "man3"),         7, (1, 2, 2),   17,  3, 2, None),
    (29, (H, "woman4"),       7, (1, 2, 2),   26,  3, 2, None),
    (30, (Z,),                2, None,        27,  2, 2, None),
    (31, (H, "policeman"),    5, (1, 1, 0),   12,  1, 2, None),
    (32, (H, "man4"),         7, (1, 3, 1),   24,  4, 2, None),
    (33, (Z,),                2, None,        28,  3, 2, None),
    (34, (H, "woman3"),       7, (0, 2, 3),   26,  4, 2, None),
    (35, (H, "woman1"),       7, (0, 2, 3),   26,  4, 2, None),
    (36, (H, "woman4"),       8, (0, 0, 5),   13,  4, 2, None),
    (37, (Z,),                2, None,        30,  3, 3, None),
    (38, (H, "man2"),         8, (0, 0, 5),   15,  4, 3, None),
    (39, (H, "woman2"),       8, (2, 2, 1),   16,  4, 3, None),
    (40, (Z,),                2, None,        32,  3, 3, None),
    (41, (H, "man1"),         8, (2, 2, 1),   17,  5, 3, None),
    (42, (H, "man3"),         8, (1, 3, 1),   25,  5, 3, None),
    (43, (Z,),                2, None,        36,  2, 2, None),
    (44, (H, "man4"),         8, (1, 2, 3),   25,  5, 3, None),
    (45, (H, "woman3"),       8, (0, 1, 5),   21,  5, 3, None),
    (46, (Z,),                2, None,        36,  2, 2, None),
    (47, (H, "woman4"),       8, (0, 3, 4),   25,  5, 3, None),
    (48, (Z,),                2, None,        37,  1, 2, "the busiest street: every ordinary pedestrian a target"),
    (49, (H, "policewoman"),  5, (0, 0, 3),   20,  2, 4, "running police as the goal, with SWAT about"),
    (50, (H, "woman2"),       8, (0, 1, 6),   24,  6, 3, "the densest street, the goal kind running"),
]


def mix(n):
    """The shares of other pedestrians standing and running at level n."""
    t = (n - 1) / 49
    running = 0.05 + 0.25 * t if n >= 9 else 0.0
    return 0.45 - 0.25 * t, running


def states(total, standing, running):
    """The states (0 stand, 1 walk, 2 run) of `total` pedestrians with these shares, each state
    spread evenly through the list so that dealing it round the kinds gives every kind its share
    of runners."""
    s = round(total * standing)
    r = round(total * running)
    counts = (s, total - s - r, r)
    keyed = [((i + 0.5) / m, state) for state, m in enumerate(counts) for i in range(m)]
    return [state for _, state in sorted(keyed)]


def record(n, goal, count, goal_row, others, police, swat, why):
    hit_kind = goal[1] if goal[0] == H else None
    rows = [(hit_kind,) + goal_row] if hit_kind else []
    others_kinds = [k for k in ORDINARY if KIND_FROM[k] <= n and k != hit_kind]
    per_kind = {k: [0, 0, 0] for k in others_kinds}
    for i, state in enumerate(states(others, *mix(n))):
        per_kind[others_kinds[i % len(others_kinds)]][state] += 1
    rows += [(k,) + tuple(c) for k, c in per_kind.items() if sum(c)]
    police_kinds = [k for k in POLICE if k != hit_kind]
    # Police on patrol walk; one stands by, and from level 23 one of them runs.
    for i, k in enumerate(police_kinds):
        m = police // len(police_kinds) + (1 if i < police % len(police_kinds) else 0)
        if m == 0:
            continue
        run = 1 if n >= 23 and m >= 2 else 0
        stand = 1 if m - run >= 2 else 0
        rows.append((k, stand, m - run - stand, run))
    if swat:
        rows.append(("swat", swat // 3, swat - swat // 3, 0))
    rec = {"_why": why} if why else {}
    rec["goal"] = "hitCount" if hit_kind else "zombieCount"
    rec["goalType"] = hit_kind or "man1"  # a zombie level shows man1 as its goal picture
    rec["goalCount"] = count
    rec["people"] = [{"type": k, "standing": a, "walking": b, "running": c} for k, a, b, c in rows]
    return rec


def text(rec):
    """The record as the shipped files write it: one spawn row a line."""
    head = ",\n".join(f"  {json.dumps(k)}: {json.dumps(v)}" for k, v in rec.items()
                      if k != "people")
    rows = ",\n".join("    " + json.dumps(r) for r in rec["people"])
    return "{\n" + head + ',\n  "people": [\n' + rows + "\n  ]\n}\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--out", default=os.path.join(here, "..", "..", "content"))
    args = p.parse_args()
    assert [row[0] for row in LEVELS] == list(range(1, 51))
    folder = os.path.join(args.out, "Config", "Levels")
    for row in LEVELS:
        rec = record(*row)
        crowd = sum(r["standing"] + r["walking"] + r["running"] for r in rec["people"])
        assert crowd <= MAX_CROWD, f"level {row[0]}: {crowd} pedestrians"
        with open(os.path.join(folder, f"Level{row[0]}.json"), "w", encoding="utf-8") as f:
            f.write(text(rec))


if __name__ == "__main__":
    main()
