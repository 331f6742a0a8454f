"""Map.save against the core drawing the same map from the grid itself, on 1000 x 1000
grids.

Map.save hands the contours ContourEngine traced to the map-making core and draws on
the engine's working object; contourmap has the core contour the grid and draw it
(CoreMap). Both draw the same picture, so the difference is what the hand-over of the
polygons and isoline pieces costs. Run from the repository root after a build:

    python3 bench/python/map_save.py [--size 1000] [--repeat 3]

It prints the best time of each and their ratio per grid (noisy and smooth), and of
Map's time the part spent in contours(). The library's thread count follows
ISOLITH_THREADS."""

import argparse
import os
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "bindings" / "python"))
import isolith  # noqa: E402
from isolith import _mapcore  # noqa: E402

# The grids and the timing of the contouring benchmark beside this one.
from contours_vs_contourpy import best, grids  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--size", type=int, default=1000)
    parser.add_argument("--repeat", type=int, default=3)
    args = parser.parse_args()
    x, _, surfaces = grids(args.size)
    with tempfile.TemporaryDirectory() as folder:
        picture = os.path.join(folder, "map.png")
        for name, z in surfaces.items():
            with isolith.ContourEngine() as engine:
                engine.set_grid(x, x, z)
                contouring = best(args.repeat, lambda: engine.contours(10))

                def python_map():
                    contours = engine.contours(10)
                    engine.map().bands(contours).lines(contours).legend().axis("left").axis("bottom").save(picture)

                python = best(args.repeat, python_map)
            with _mapcore.CoreMap(x, x, z.ravel()) as core:
                levels = _mapcore.round_levels(core.minimum, core.maximum, 10)

                def core_map():
                    core.contour(levels)
                    core.draw(picture)

                own = best(args.repeat, core_map)
            print(f"{name}: Map.save with contours() {python:.3f} s (contours() {contouring:.3f} s), "
                  f"the core's own map {own:.3f} s, ratio {python / own:.2f}")


if __name__ == "__main__":
    main()
