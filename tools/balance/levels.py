#!/usr/bin/env python3
"""Writes the 50 level records (content/Config/Levels/Level<N>.json) from the table below.

    levels.py [--out CONTENT_DIR]     (default: the repository's content/)

The table is the difficulty curve as authored: per level its goal, how many goal pedestrians
stand, walk and run, how many other ordinary pedestrians, police and SWAT share the street.
The others' kinds and states follow from the level number: kinds join the street as the game
goes on, and later crowds run more and stand less.

What moves the bot's win rate most: the goal count against the pigeon's 12 projectiles (a
zombie takes three hits, a police hit costs two), then the crowd: in a zombie level every
ordinary pedestrian is a target, so a stray hit spreads the work and a busier street is much
harder; zombie levels therefore keep a quieter street than their neighbours. Running goal
pedestrians and the fast kinds (man4, woman4) cost a few points more.

Tune here, write, then measure with `brimble-sim balance` (balance_run.py reads its table back).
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
    (1, (H, "man1"),        3, (2, 1, 0),   2,  0, 0, "one kind to hit, most of them standing"),
    (2, (H, "woman1"),      3, (2, 1, 0),   3,  0, 0, None),
    (3, (H, "man2"),        4, (1, 1, 0),   5,  0, 0, None),
    (4, (H, "woman2"),      4, (1, 1, 0),   6,  0, 0, None),
    (5, (H, "man1"),        5, (1, 1, 0),   6,  1, 0, "first police: a hit on them costs a projectile"),
    (6, (H, "woman1"),      5, (1, 1, 0),   7,  1, 0, None),
    (7, (H, "man3"),        5, (1, 1, 0),   7,  1, 0, None),
    (8, (Z,),               1, None,       10,  1, 0, "first zombie goal: three hits on one pedestrian"),
    (9, (H, "woman3"),      6, (1, 1, 0),   8,  1, 0, None),
    (10, (H, "man2"),       6, (1, 1, 0),   9,  1, 0, None),
    (11, (Z,),              1, None,       11,  1, 0, None),
    (12, (H, "woman2"),     6, (1, 2, 0),  10,  1, 1, "first SWAT: hitting one fails the level"),
    (13, (H, "man4"),       7, (1, 2, 0),  10,  1, 1, None),
    (14, (H, "woman4"),     7, (1, 2, 0),  10,  2, 1, None),
    (15, (Z,),              2, None,       13,  2, 1, None),
    (16, (H, "man3"),       7, (1, 2, 0),  11,  2, 1, None),
    (17, (H, "woman1"),     8, (1, 2, 0),  12,  2, 1, None),
    (18, (H, "man1"),       8, (1, 2, 1),  12,  2, 1, None),
    (19, (Z,),              2, None,       16,  2, 1, None),
    (20, (H, "policeman"),  4, (0, 2, 0),  16,  1, 1, "police as the goal: two projectiles a hit"),
    (21, (H, "woman3"),     8, (0, 2, 2),  15,  2, 1, None),
    (22, (H, "man4"),       8, (0, 2, 2),  16,  2, 1, None),
    (23, (Z,),              2, None,       21,  3, 1, None),
    (24, (H, "woman2"),     8, (0, 1, 3),  18,  3, 1, None),
    (25, (H, "man2"),       9, (0, 3, 1),  16,  3, 2, None),
    (26, (H, "policewoman"), 5, (0, 2, 0), 19,  1, 2, None),
    (27, (Z,),              2, None,       24,  3, 2, None),
    (28, (H, "man3"),       9, (1, 3, 1),  17,  3, 2, None),
    (29, (H, "woman4"),     9, (1, 3, 1),  18,  3, 2, None),
    (30, (Z,),              3, None,       14,  2, 1, "three zombies, on a quieter street"),
    (31, (H, "policeman"),  5, (0, 0, 2),  22,  1, 2, None),
    (32, (H, "man4"),       9, (1, 3, 1),  20,  4, 2, None),
    (33, (Z,),              3, None,       17,  3, 1, None),
    (34, (H, "woman3"),     9, (0, 1, 3),  22,  4, 2, None),
    (35, (H, "woman1"),     9, (0, 1, 4),  22,  4, 2, None),
    (36, (H, "woman4"),     9, (0, 0, 5),  21,  4, 2, None),
    (37, (Z,),              3, None,       18,  3, 2, None),
    (38, (H, "man2"),       9, (0, 0, 5),  23,  4, 3, None),
    (39, (H, "woman2"),    10, (4, 1, 0),  21,  4, 3, None),
    (40, (Z,),              3, None,       21,  3, 2, None),
    (41, (H, "man1"),      10, (3, 2, 0),  24,  5, 3, None),
    (42, (H, "man3"),      10, (2, 3, 1),  23,  5, 3, None),
    (43, (Z,),              3, None,       20,  4, 2, None),
    (44, (H, "man4"),      10, (2, 3, 1),  24,  5, 3, None),
    (45, (H, "woman3"),    10, (0, 2, 4),  23,  5, 3, None),
    (46, (Z,),              3, None,       24,  4, 3, None),
    (47, (H, "woman4"),    10, (0, 3, 5),  23,  5, 3, None),
    (48, (H, "policewoman"), 6, (0, 2, 0), 12,  1, 2, "six police hits and not one projectile to spare, on a quiet street"),
    (49, (Z,),              3, None,       23,  5, 3, None),
    (50, (H, "woman2"),    10, (0, 1, 6),  24,  6, 3, "the densest street"),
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
