#!/usr/bin/env python3
"""Draws runway-sim's per-level CSV: win rate and coins earned per match, per strategy.

    python3 plot_sim.py LEVELS.csv OUT.png
"""
import csv
import sys

import matplotlib

matplotlib.use("Agg")  # no display needed
import matplotlib.pyplot as plt  # noqa: E402


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    rows = {}
    with open(argv[1], newline="") as f:
        for row in csv.DictReader(f):
            rows.setdefault(row["strategy"], []).append(row)

    fig, (wins, coins) = plt.subplots(2, 1, figsize=(10, 8), sharex=True)
    for strategy, levels in rows.items():
        reached = [r for r in levels if int(r["players_reached"]) > 0]
        x = [int(r["level"]) for r in reached]
        matches = [int(r["single_matches"]) + int(r["versus_matches"]) for r in reached]
        won = [int(r["single_wins"]) + int(r["versus_wins"]) for r in reached]
        line, = wins.plot(x, [100.0 * w / m for w, m in zip(won, matches)], marker="o", ms=3, label=strategy)
        coins.plot(x, [float(r["coins_earned_per_match"]) for r in reached], marker="o", ms=3,
                   color=line.get_color(), label=f"{strategy}: earned per match")
        coins.plot(x, [float(r["coins_spent_per_player"]) for r in reached], ls="--",
                   color=line.get_color(), label=f"{strategy}: spent per player at the level")
    wins.set_ylabel("win rate (%)")
    wins.set_ylim(-5, 105)
    wins.set_title("Win rate per level")
    wins.grid(alpha=0.3)
    wins.legend()
    coins.set_ylabel("coins")
    coins.set_xlabel("level")
    coins.set_title("Coins per level")
    coins.grid(alpha=0.3)
    coins.legend(fontsize="small")
    fig.tight_layout()
    fig.savefig(argv[2], dpi=100)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
