#!/usr/bin/env python3
"""Start-up benchmark: the game's quickest runs beside a bare SDL program (the floor).

Runs, interleaved for N rounds, the floor (bench/startup_floor: an offscreen window, the software
renderer, one present, quit), the game's `--headless --frames 1` and its
`--headless --frames 1 --screenshot` with the sprite rasters and captions kept from an earlier run
(a second start) and without them (a first start). Prints each median, its ratio to the floor's median and
the peak memory (max RSS) of each kind of run. Every run gets fresh data, settings and cache
folders of its own under a temporary folder, never the player's.

usage: bench/startup.py [--rounds N] [--size WxH] PROGRAM FLOOR
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def timed(command, environment):
    """Wall seconds and peak resident memory (MiB) of one run, which must succeed."""
    started = time.perf_counter()
    child = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.perf_counter() - started
    errors = child.stderr.read().decode(errors="replace")
    child.stderr.close()
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"startup: {' '.join(command)} failed:\n{errors}")
    return seconds, usage.ru_maxrss / 1024.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("floor")
    parser.add_argument("--rounds", type=int, default=21)
    parser.add_argument("--size", default="540x960")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="startup-bench-") as scratch:
        environment = dict(os.environ)
        for variable, folder in (("XDG_DATA_HOME", "data"), ("XDG_CONFIG_HOME", "config"), ("XDG_CACHE_HOME", "cache")):
            environment[variable] = os.path.join(scratch, folder)
        cache = environment["XDG_CACHE_HOME"]
        shot = os.path.join(scratch, "frame.png")
        headless = [options.program, "--headless", "--frames", "1", "--seed", "1"]
        screenshot = headless + ["--size", options.size, "--screenshot", shot]
        runs = {
            "floor (bare SDL program)": [options.floor, *options.size.split("x")],
            "--headless --frames 1": headless,
            "--screenshot, second start": screenshot,
            "--screenshot, first start": screenshot,
        }
        seconds = {name: [] for name in runs}
        memory = {name: 0.0 for name in runs}
        timed(runs["--screenshot, second start"], environment)  # warms the disk and the cache
        for _ in range(options.rounds):
            for name, command in runs.items():
                first = name.endswith("first start")
                if first:
                    shutil.rmtree(cache, ignore_errors=True)
                taken, peak = timed(command, environment)
                if first:
                    # The next round's second start finds the rasters and captions again.
                    timed(runs["--screenshot, second start"], environment)
                seconds[name].append(taken)
                memory[name] = max(memory[name], peak)

    floor = statistics.median(seconds["floor (bare SDL program)"])
    print(f"start-up, {options.rounds} rounds interleaved, {options.size}, medians:")
    for name in runs:
        median = statistics.median(seconds[name])
        print(f"  {name:30s} {median * 1000:7.1f} ms  {median / floor:5.2f} x floor   peak memory {memory[name]:5.1f} MiB")


if __name__ == "__main__":
    main()
