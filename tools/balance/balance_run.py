#!/usr/bin/env python3
"""Runs `brimble-sim balance` on a content folder and reads back one player's per-level table.

    balance_run.py --sim build/x/brimble-sim [--content DIR] [--runs R] [--seed S] [--pool P]
                   [--player human|perfect] [--workers N] [--out DIR]

Prints one line per level and whether the curve meets its targets: at least 90 % at level 1,
30-60 % over the hardest five levels, none under 25 %, no step over 20 points between
neighbours. Fifty runs a level wobble by some 7 points: tune on pooled seeds (--pool), then
ship the report of one fixed seed.
"""
import argparse
import os
import subprocess
import sys
import tempfile

LAST_LEVELS = 5


def run_balance(sim, content, runs, seed, out, player, workers, continues):
    env = dict(os.environ)
    if content:
        env["BRIMBLE_CONTENT_DIR"] = os.path.abspath(content)
    command = [sim, "balance", "--runs", str(runs), "--seed", str(seed), "--out", out,
               "--player", player, "--continues", str(continues)]
    if workers:
        command += ["--workers", str(workers)]
    subprocess.run(command, env=env, check=True, stderr=subprocess.DEVNULL)
    return read_table(os.path.join(out, "balance.md"))


def read_table(path):
    """{level: (goal, crowd, win %, mean drops, failures)} from the first table of balance.md."""
    rows = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("## ") and rows:
                break
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            if len(cells) < 9 or not cells[0].isdigit():
                continue
            win = float(cells[3].rstrip(" %"))
            rows[int(cells[0])] = (cells[1], cells[2], win, float(cells[5]), cells[8])
    return rows


def verdict(rows):
    wins = [rows[n][2] for n in sorted(rows)]
    steps = [abs(a - b) for a, b in zip(wins, wins[1:])]
    last = wins[-LAST_LEVELS:]
    problems = []
    if wins[0] < 90:
        problems.append(f"level 1 at {wins[0]:.0f} %")
    if min(last) < 30 or max(last) > 60:
        problems.append(f"hardest levels {min(last):.0f}-{max(last):.0f} %")
    if min(wins) < 25:
        problems.append(f"lowest {min(wins):.0f} %")
    if max(steps) > 20:
        problems.append(f"step {max(steps):.0f} points")
    return problems, max(steps)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--sim", required=True)
    p.add_argument("--content", help="a content folder in place of the shipped one")
    p.add_argument("--runs", type=int, default=50)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--player", default="human", choices=["human", "perfect"])
    p.add_argument("--workers", type=int, help="games at once (default: one per core)")
    p.add_argument("--continues", type=int, default=0,
                   help="continues a run may use (default 0: first attempts only, quicker)")
    p.add_argument("--out", help="where balance.md and balance.svg go (default: a temp folder)")
    p.add_argument("--pool", type=int, default=1,
                   help="pool this many runs of consecutive seeds, for a finer estimate")
    args = p.parse_args()
    out = args.out or tempfile.mkdtemp(prefix="balance-")
    pooled = {}
    for extra in range(args.pool):
        more = run_balance(args.sim, args.content, args.runs, args.seed + extra, out,
                           args.player, args.workers, args.continues)
        for n, (goal, crowd, win, drops, fails) in more.items():
            if n not in pooled:
                pooled[n] = (goal, crowd, win, drops, fails)
                continue
            w0, d0 = pooled[n][2], pooled[n][3]
            pooled[n] = (goal, crowd, (w0 * extra + win) / (extra + 1),
                         (d0 * extra + drops) / (extra + 1), "pooled")
    prev = None
    for n in sorted(pooled):
        goal, crowd, win, drops, fails = pooled[n]
        step = "" if prev is None else f"{win - prev:+4.0f}"
        print(f"{n:2d} {goal:22s} {crowd:24s} {win:5.0f} % {step:>5s}  drops {drops:4.1f}  {fails}")
        prev = win
    problems, step = verdict(pooled)
    print("curve holds" if not problems else "curve misses: " + "; ".join(problems),
          f"(largest step {step:.0f})")
    return 0 if not problems else 1


if __name__ == "__main__":
    sys.exit(main())
