#!/usr/bin/env python3
"""How `ravo-solve --stats` scales with its threads, and what memory it takes.

    bench/stats_scaling.py [--solver build/test/tools/ravo-solve] [--deals 200000] [--jobs 15]

Runs the same range on one thread and on --jobs threads, each in a process of
its own, and prints the wall clock of each, the parallel efficiency (one
thread's wall clock over --jobs times the wall clock of --jobs threads), how
much more processor time a deal takes beside the other threads, and each run's
peak memory against J x 4 MB + 8 MB. Then the peak memory of --jobs threads on
a hundredth, a tenth and the whole of the range. Run it on a quiet machine:
another program's load shows as lost efficiency.
"""

import argparse
import json
import os
import subprocess
import sys


def run(solver, deals, jobs):
    """One run in a process of its own: its JSON result and its peak memory in MB."""
    with subprocess.Popen(
        [solver, "--stats", str(deals), "--jobs", str(jobs), "--json"], stdout=subprocess.PIPE
    ) as child:
        out = child.stdout.read()
        _, status, usage = os.wait4(child.pid, 0)
        # Popen must not reap the child a second time.
        child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"{solver} --stats {deals} --jobs {jobs} failed ({child.returncode})")
    return json.loads(out), usage.ru_maxrss / 1024.0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--solver", default="build/test/tools/ravo-solve")
    parser.add_argument("--deals", type=int, default=200000)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    args = parser.parse_args()
    jobs = args.jobs

    one, one_mb = run(args.solver, args.deals, 1)
    many, many_mb = run(args.solver, args.deals, jobs)
    if (one["won"], one["lost"], one["nodes"]["total"]) != (many["won"], many["lost"], many["nodes"]["total"]):
        sys.exit("the two runs disagree on the verdicts")
    wall1, wallj = one["seconds"]["wall"], many["seconds"]["wall"]
    bound = jobs * 4 + 8
    print(f"deals {args.deals}, verdicts {one['won']} won / {one['lost']} lost, {one['nodes']['total']} positions")
    print(f"--jobs 1:  wall {wall1:.2f} s, solve time {one['seconds']['total']:.2f} s, peak {one_mb:.1f} MB")
    print(f"--jobs {jobs}: wall {wallj:.2f} s, solve time {many['seconds']['total']:.2f} s, peak {many_mb:.1f} MB"
          f" (J x 4 + 8 = {bound} MB)")
    print(f"parallel efficiency {wall1 / (jobs * wallj):.3f}")
    print(f"processor time a deal takes beside {jobs - 1} others: {many['seconds']['total'] / one['seconds']['total']:.3f}x")
    print(f"nodes per second on one thread: {one['nodes']['total'] / one['seconds']['total'] / 1e6:.3f} M")

    print(f"peak memory of --jobs {jobs} by the number of deals:")
    for deals in sorted({max(1, args.deals // 100), max(1, args.deals // 10), args.deals}):
        mb = many_mb if deals == args.deals else run(args.solver, deals, jobs)[1]
        print(f"  {deals:>10} deals: {mb:.1f} MB")


if __name__ == "__main__":
    main()
