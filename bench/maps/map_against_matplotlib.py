"""The whole-map benchmark beside matplotlib drawing the same map, in one run.

Runs full_map_bench on one thread and with the library's default (every
hardware thread unless ISOLITH_THREADS says otherwise), then times matplotlib on the same
surface and levels: contourf, contour, clabel, colorbar, titled axes and
savefig of an 800 x 800 PNG. Prints the medians and the ratios.

Usage (Debian's python3, with python3-matplotlib from the set-up script):
    /usr/bin/python3 bench/maps/map_against_matplotlib.py BUILD/bench/maps/full_map_bench [REPETITIONS]
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

LEVELS = 20
SIZES = (200, 1000)


def surface(n):
    """The surface and levels of full_map_bench.cpp."""
    axis = np.arange(n) / (n - 1)
    x, y = np.meshgrid(axis, axis)
    z = np.sin(3 * np.pi * x) * np.cos(2 * np.pi * y) * 50 + 30 * x + 10 * np.sin(9 * x + 7 * y)
    low, high = z.min(), z.max()
    levels = low + (high - low) * (np.arange(LEVELS) + 0.5) / LEVELS
    return axis, z, levels


def matplotlib_map(axis, z, levels, path):
    figure, axes = plt.subplots(figsize=(8, 8), dpi=100)
    bands = axes.contourf(axis, axis, z, levels=levels, extend="both", cmap="jet")
    lines = axes.contour(axis, axis, z, levels=levels, colors="#202020", linewidths=0.8)
    axes.clabel(lines, fmt="%.2f", fontsize=9)
    figure.colorbar(bands, ax=axes)
    axes.set_xlabel("Easting")
    axes.set_ylabel("Northing")
    figure.savefig(path, dpi=100)
    plt.close(figure)


def matplotlib_seconds(n, repetitions, path):
    axis, z, levels = surface(n)
    matplotlib_map(axis, z, levels, path)  # fonts and caches warm, as ours are
    times = []
    for _ in range(repetitions):
        start = time.perf_counter()
        matplotlib_map(axis, z, levels, path)
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def ours_seconds(program, repetitions):
    """{(grid, threads argument): (seconds, PNG ms, calculation ms)}, medians."""
    out = subprocess.run(
        [program, "--benchmark_format=json", "--benchmark_repetitions=%d" % repetitions,
         "--benchmark_report_aggregates_only=true"],
        check=True, capture_output=True, text=True).stdout
    medians = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            _, n, threads = b["run_name"].split("/")[:3]
            medians[int(n), int(threads)] = (b["real_time"] / 1000.0, b.get("png_ms", 0.0),
                                             b.get("calculation_ms", 0.0))
    return medians


def main():
    program = sys.argv[1]
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    hardware = int(os.environ.get("ISOLITH_THREADS", os.cpu_count()))
    ours = ours_seconds(program, repetitions)
    with tempfile.TemporaryDirectory() as work:
        peer = {n: matplotlib_seconds(n, repetitions, os.path.join(work, "map.png")) for n in SIZES}
    print("medians of %d; ours on 1 and on %d threads (the default), matplotlib %s"
          % (repetitions, hardware, matplotlib.__version__))
    print("%-6s %22s %22s %12s %9s %9s" % ("grid", "ours 1 thread", "ours %d threads" % hardware,
                                            "matplotlib", "ratio 1", "ratio %d" % hardware))
    for n in SIZES:
        one, many = ours[n, 1], ours[n, 0]
        print("%-6s %9.1f ms (png %4.1f) %9.1f ms (png %4.1f) %9.1f ms %9.3f %9.3f"
              % ("%d²" % n, one[0] * 1e3, one[1], many[0] * 1e3, many[1], peer[n] * 1e3,
                 one[0] / peer[n], many[0] / peer[n]))


if __name__ == "__main__":
    main()
