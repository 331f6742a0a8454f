"""The gridder benchmark beside gdal_grid on the same workloads, in one run.

Runs gridder_bench's all-samples case (10,000 samples onto 500 x 500) and its
twelve-nearest case (100,000 samples onto 1000 x 1000, R = 10) on one thread
and with the library's default (every hardware thread unless ISOLITH_THREADS
says otherwise), then times gdal_grid on samples drawn the same way (uniform
on [0, 100]^2) with GDAL_NUM_THREADS at 1 and at the same count:
invdist:power=2.0:smoothing=0.0 (its float32 vector path, and its double path
with the vector builds switched off) and invdistnn with radius 10 and 12
points (on all threads only, once: on one thread it takes minutes). gdal_grid's times include reading the CSV and writing the GeoTIFF,
a few milliseconds here. Prints the medians and the ratios ours / gdal_grid.

Usage (Debian's python3 and gdal-bin, from the set-up script):
    /usr/bin/python3 bench/sparsegrid/gridder_against_gdal_grid.py BUILD/bench/sparsegrid/sparsegrid_bench [REPETITIONS]
"""
import json
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

WORKLOADS = {
    # name: (benchmark, samples, nodes, gdal_grid algorithm, gdal_grid on one thread too)
    "all samples 10,000 -> 500²": ("BM_AllSamplesDefaults", 10000, 500, "invdist:power=2.0:smoothing=0.0", True),
    # gdal_grid takes minutes for this one on one thread, so only all threads, once.
    "12 nearest 100,000 -> 1000²": ("BM_LargeTwelveNearestWithinTen", 100000, 1000,
                                    "invdistnn:power=2.0:smoothing=0.0:radius=10.0:max_points=12", False),
}
# Options that keep gdal_grid's inverse-distance sums in double precision.
DOUBLE_PATH = ["--config", "GDAL_USE_AVX", "NO", "--config", "GDAL_USE_SSE", "NO"]


def ours_seconds(program, repetitions):
    """{(benchmark, threads argument): seconds}, medians."""
    names = "|".join(w[0] for w in WORKLOADS.values())
    out = subprocess.run(
        [program, "--benchmark_format=json", "--benchmark_repetitions=%d" % repetitions,
         "--benchmark_report_aggregates_only=true", "--benchmark_filter=^(%s)/" % names],
        check=True, capture_output=True, text=True).stdout
    medians = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            name, threads = b["run_name"].split("/")[:2]
            medians[name, int(threads)] = b["real_time"] / 1000.0
    return medians


def write_samples(folder, count):
    """A CSV of count samples and the VRT that gdal_grid reads it through."""
    rng = random.Random(7)
    csv = os.path.join(folder, "samples%d.csv" % count)
    with open(csv, "w") as f:
        f.write("x,y,z\n")
        for _ in range(count):
            f.write("%.17g,%.17g,%.17g\n" % (rng.uniform(0, 100), rng.uniform(0, 100), rng.uniform(-50, 50)))
    layer = "samples%d" % count
    vrt = os.path.join(folder, layer + ".vrt")
    with open(vrt, "w") as f:
        f.write('<OGRVRTDataSource><OGRVRTLayer name="%s"><SrcDataSource>%s</SrcDataSource>'
                '<GeometryType>wkbPoint</GeometryType>'
                '<GeometryField encoding="PointFromColumns" x="x" y="y" z="z"/>'
                '</OGRVRTLayer></OGRVRTDataSource>' % (layer, csv))
    return vrt, layer


def gdal_seconds(folder, samples, nodes, algorithm, threads, extra, repetitions):
    vrt, layer = write_samples(folder, samples)
    out = os.path.join(folder, "grid.tif")
    command = (["gdal_grid", "-q", "--config", "GDAL_NUM_THREADS", str(threads)] + extra +
               ["-a", algorithm, "-txe", "0", "100", "-tye", "0", "100", "-outsize", str(nodes), str(nodes),
                "-ot", "Float64", "-l", layer, vrt, out])
    times = []
    for _ in range(repetitions):
        start = time.perf_counter()
        subprocess.run(command, check=True)
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def main():
    program = sys.argv[1]
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    hardware = int(os.environ.get("ISOLITH_THREADS", os.cpu_count()))
    ours = ours_seconds(program, repetitions)
    version = subprocess.run(["gdal_grid", "--version"], check=True, capture_output=True, text=True).stdout.strip()
    print("medians of %d; ours on 1 and on %d threads (the default); %s" % (repetitions, hardware, version))
    print("%-30s %-26s %12s %12s %9s" % ("workload", "gdal_grid path", "ours s", "gdal_grid s", "ratio"))
    with tempfile.TemporaryDirectory() as folder:
        for label, (benchmark, samples, nodes, algorithm, single) in WORKLOADS.items():
            paths = [("float32 vector" if algorithm.startswith("invdist:") else "", [])]
            if algorithm.startswith("invdist:"):
                paths.append(("double", DOUBLE_PATH))
            for threads, argument in ((1, 1), (hardware, 0)):
                mine = ours[benchmark, argument]
                for path, extra in paths:
                    if threads == 1 and not single:
                        print("%-30s %-26s %12.3f" % (label, "ours alone, 1 thread", mine))
                        continue
                    peer = gdal_seconds(folder, samples, nodes, algorithm, threads, extra,
                                        repetitions if single else 1)
                    print("%-30s %-26s %12.3f %12.3f %9.2f" % (
                        label, "%s %d thread%s" % (path or algorithm.split(":")[0], threads, "s" * (threads > 1)),
                        mine, peer, mine / peer))


if __name__ == "__main__":
    main()
