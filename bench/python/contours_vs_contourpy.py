"""ContourEngine.contours against contourpy's serial generator on 1000 x 1000 grids.

Both compute the isolines of every level and the filled regions of every band between
them. Run from the repository root after a build:

    python3 bench/python/contours_vs_contourpy.py [--size 1000] [--repeat 5]

It prints the best time of each and their ratio per grid (noisy and smooth), and of
ContourEngine's time the part spent in the library's calculation alone (the levels
with the grid minimum before them, as contours() traces them) and the binding's part,
the rest. contours() makes a Polygon or Isoline only when one is read; "reading every
line" is contours() followed by reading the vertices of every polygon and isoline
piece, as a host that walks them all pays. The target is ContourEngine within 0.5 x
contourpy serial. The library's thread count follows ISOLITH_THREADS."""

import argparse
import ctypes
import sys
import time
from pathlib import Path

import numpy

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "bindings" / "python"))
import isolith  # noqa: E402

try:
    import contourpy
except ImportError:
    contourpy = None


def grids(size):
    x = numpy.linspace(0.0, 1.0, size)
    y = numpy.linspace(0.0, 1.0, size)
    xx, yy = numpy.meshgrid(x, y)
    smooth = numpy.sin(3.0 * xx) * numpy.cos(4.0 * yy) + 0.5 * xx * yy
    noisy = smooth + numpy.random.default_rng(12345).normal(0.0, 0.2, (size, size))
    return x, y, {"noisy": noisy, "smooth": smooth}


def best(repeat, work):
    times = []
    for _ in range(repeat):
        start = time.perf_counter()
        work()
        times.append(time.perf_counter() - start)
    return min(times)


def read_every_line(contours):
    for lines in (contours.painting, contours.isolines):
        for line in lines:
            line.x, line.y


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--size", type=int, default=1000)
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--levels", type=int, default=10)
    args = parser.parse_args()
    x, y, cases = grids(args.size)
    with isolith.ContourEngine() as engine:
        for name, z in cases.items():
            levels = list(numpy.linspace(z.min(), z.max(), args.levels + 2)[1:-1])
            engine.set_grid(x, y, z)
            ours = best(args.repeat, lambda: engine.contours(levels))
            traced = (ctypes.c_double * (len(levels) + 1))(z.min(), *levels)
            library = best(args.repeat, lambda: engine.lib.ContourCalculateContours(len(traced), traced))
            every = best(args.repeat, lambda: read_every_line(engine.contours(levels)))
            line = (f"{name:6} {args.size}x{args.size}, {len(levels)} levels: ContourEngine.contours {ours * 1e3:8.1f} ms "
                    f"(calculation {library * 1e3:6.1f} ms, binding {(ours - library) * 1e3:6.1f} ms; "
                    f"reading every line {every * 1e3:8.1f} ms)")
            if contourpy is not None:
                generator = contourpy.contour_generator(x, y, z, name="serial")
                bounds = [z.min()] + levels + [z.max()]

                def theirs():
                    for level in levels:
                        generator.lines(level)
                    for lower, upper in zip(bounds, bounds[1:]):
                        generator.filled(lower, upper)

                peer = best(args.repeat, theirs)
                line += (f", contourpy serial {peer * 1e3:8.1f} ms, ratio {ours / peer:5.2f} "
                         f"(calculation {library / peer:5.2f})")
            print(line, flush=True)


if __name__ == "__main__":
    main()
