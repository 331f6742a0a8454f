"""The contour calculation beside contourpy on the same grids, in one run.

Each measurement runs in a process of its own: the single-thread ones pinned
to one core with taskset, the threaded ones on every core. Ours is
ContourSetGrid and ContourCalculateContours through the library's exports
(polygons of every band and the isoline pieces, with the query lists), on one
thread and with the library's default; contourpy makes the lines of every level and the filled
polygons of every band, below the first level and above the last included,
with its serial generator and with its threaded one on every core. Prints the
medians and the ratios, and with --memory the peak resident size of each side
on the large noisy grid (/usr/bin/time -v, each in a process of its own).

Usage (Debian's python3, with python3-contourpy from the set-up script):
    /usr/bin/python3 bench/engine/engine_against_contourpy.py BUILD/isolith/libisolith.so [REPETITIONS] [--memory]
"""
import ctypes
import os
import re
import statistics
import subprocess
import sys
import time

import numpy as np

LEVELS = 20
# name: (nodes per side, noise, levels)
WORKLOADS = {
    "noisy1000": (1000, 0.05, LEVELS),
    "smooth4000-1": (4000, 0.0, 1),
    "smooth4000": (4000, 0.0, LEVELS),
}
MEMORY_WORKLOAD = ("noisy4000", (4000, 0.05, LEVELS))


def field(n, noise, count):
    """The field of bench/engine/contour_bench.cpp (its noise drawn by NumPy)."""
    axis = 10.0 * np.arange(n) / (n - 1)
    x, y = np.meshgrid(axis, axis)
    z = np.sin(x) * np.cos(y) + 0.3 * np.sin(3 * x + 1) * np.sin(2 * y)
    if noise > 0:
        z += np.random.default_rng(12345).normal(0.0, noise, z.shape)
    low, high = z.min(), z.max()
    levels = low + (high - low) * (np.arange(count) + 1) / (count + 1.0)
    return axis, np.ascontiguousarray(z), levels


def ours(library, axis, z, levels, threads, repetitions):
    lib = ctypes.CDLL(library)
    lib.IsolithSetThreadCount(threads)
    doubles = ctypes.POINTER(ctypes.c_double)
    as_doubles = lambda a: a.ctypes.data_as(doubles)  # noqa: E731
    if lib.ContourCreate() != 0:
        raise RuntimeError("ContourCreate failed")
    n = len(axis)
    times = []
    for _ in range(repetitions):
        # The grid is set inside the timing, as contourpy takes it into its
        # generator inside its own.
        start = time.perf_counter()
        lib.ContourSetGrid(n, n, as_doubles(axis), as_doubles(axis), as_doubles(z))
        lib.ContourCalculateContours(len(levels), as_doubles(levels))
        times.append(time.perf_counter() - start)
    return times


def contourpy_run(axis, z, levels, threads, repetitions):
    import contourpy

    bounds = [z.min() - 1.0] + list(levels) + [z.max() + 1.0]
    times = []
    for _ in range(repetitions):
        start = time.perf_counter()
        if threads == 1:
            generator = contourpy.contour_generator(axis, axis, z, name="serial")
        else:
            cores = os.cpu_count()
            generator = contourpy.contour_generator(axis, axis, z, name="threaded", thread_count=cores,
                                                    total_chunk_count=4 * cores)
        lines = [generator.lines(level) for level in levels]
        filled = [generator.filled(lo, hi) for lo, hi in zip(bounds[:-1], bounds[1:])]
        times.append(time.perf_counter() - start)
        del lines, filled
    return times


def worker(argv):
    """One side on one workload in this process: prints the times."""
    side, workload, threads, repetitions = argv[0], argv[1], int(argv[2]), int(argv[3])
    library = argv[4] if len(argv) > 4 else None
    field_args = dict([MEMORY_WORKLOAD], **WORKLOADS)[workload]
    axis, z, levels = field(*field_args)
    if side == "ours":
        times = ours(library, axis, z, levels, threads, repetitions)
    else:
        times = contourpy_run(axis, z, levels, threads, repetitions)
    print(" ".join("%.6f" % t for t in times))


def run(argv, pinned, timed=False):
    command = [sys.executable, os.path.abspath(__file__), "--worker"] + argv
    if pinned:
        command = ["taskset", "-c", str(os.sched_getaffinity(0).pop())] + command
    if timed:
        command = ["/usr/bin/time", "-v"] + command
    done = subprocess.run(command, check=True, capture_output=True, text=True)
    return done


def median_seconds(side, workload, threads, repetitions, library):
    # One warm-up calculation before the timed ones, as ours keep their tracer.
    out = run([side, workload, str(threads), str(repetitions + 1), library], pinned=threads == 1).stdout
    return statistics.median([float(t) for t in out.split()[1:]])


def peak_gb(side, library):
    threads = "0" if side == "ours" else "1"
    done = run([side, MEMORY_WORKLOAD[0], threads, "1", library], pinned=False, timed=True)
    kb = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", done.stderr).group(1))
    return kb / 1e6


def main():
    if sys.argv[1] == "--worker":
        worker(sys.argv[2:])
        return
    library = os.path.abspath(sys.argv[1])
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 and sys.argv[2].isdigit() else 5
    cores = os.cpu_count()
    print("%d hardware threads, load average %.1f; medians of %d" % (cores, os.getloadavg()[0], repetitions))
    print("%-14s %12s %12s %8s %12s %12s %8s" % ("workload", "ours 1 core", "contourpy", "ratio",
                                                "ours all", "threaded", "ratio"))
    for workload in WORKLOADS:
        mine1 = median_seconds("ours", workload, 1, repetitions, library)
        peer1 = median_seconds("contourpy", workload, 1, repetitions, library)
        mine = median_seconds("ours", workload, 0, repetitions, library)
        peer = median_seconds("contourpy", workload, cores, repetitions, library)
        print("%-14s %11.3fs %11.3fs %8.2f %11.3fs %11.3fs %8.2f" % (workload, mine1, peer1, mine1 / peer1, mine,
                                                                  peer, mine / peer))
    if "--memory" in sys.argv:
        mine, peer = peak_gb("ours", library), peak_gb("contourpy", library)
        print("peak memory, %s: ours %.2f GB (all threads), contourpy %.2f GB (serial), ratio %.2f" %
              (MEMORY_WORKLOAD[0], mine, peer, mine / peer))


if __name__ == "__main__":
    main()
