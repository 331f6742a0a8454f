"""The map-making core from Python: its level, tick and ramp answers, its refusals,
and a map drawn through it with the pixels contourmap draws from the same grid."""

import os
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

from test_map import png_pixels

from isolith import ContourEngine, IsolithError, SingletonError, _mapcore

PROGRAM = os.environ.get("CONTOURMAP_PROGRAM")
try:
    _mapcore._lib()
    HAVE_CORE = True
except OSError:
    HAVE_CORE = False

# A 7 x 5 grid, drawn as an ESRI ASCII grid (rows from the top) with a node
# without data (-9999) in the middle of a ridge, which the map leaves white.
ASC_ROWS = [
    [12.0, 14.5, 17.0, 19.5, 17.0, 14.5, 12.0],
    [13.0, 18.0, 23.0, 26.0, 23.0, 18.0, 13.0],
    [14.0, 21.0, 28.0, -9999, 28.0, 21.0, 14.0],
    [13.0, 18.0, 23.0, 26.0, 23.0, 18.0, 13.0],
    [11.0, 13.5, 16.0, 18.5, 16.0, 13.5, 11.0],
]
NX, NY = 7, 5


def write_asc(path):
    lines = [f"ncols {NX}", f"nrows {NY}", "xllcenter 100", "yllcenter 200", "cellsize 10", "NODATA_value -9999"]
    lines += [" ".join(f"{v:g}" for v in row) for row in ASC_ROWS]
    Path(path).write_text("\n".join(lines) + "\n")


def grid_of_asc():
    """The nodes as contourmap lays the grid out: y ascending, so rows bottom first."""
    x = [100.0 + 10.0 * i for i in range(NX)]
    y = [200.0 + 10.0 * j for j in range(NY)]
    rows = list(reversed(ASC_ROWS))
    z = [v for row in rows for v in row]
    valid = [v != -9999 for v in z]
    return x, y, [v if ok else 0.0 for v, ok in zip(z, valid)], valid


@unittest.skipUnless(HAVE_CORE, "the map-making core is not built")
class CoreAnswers(unittest.TestCase):
    def test_levels_of_each_kind(self):
        cases = [
            (_mapcore.round_levels(0.0, 100.0, 5), [20.0, 40.0, 60.0, 80.0]),
            (_mapcore.interval_levels(-12.0, 31.0, 10.0), [-10.0, 0.0, 10.0, 20.0, 30.0]),
            (_mapcore.interval_levels(0.0, 30.0, 10.0, offset=5.0), [5.0, 15.0, 25.0]),
            (_mapcore.list_levels([3, 1, 2, 3]), [1.0, 2.0, 3.0]),
            (_mapcore.round_levels(7.0, 7.0, 10), [7.0]),
        ]
        for got, expected in cases:
            self.assertEqual(got, expected)

    def test_refusals_carry_the_reason(self):
        cases = [
            (lambda: _mapcore.interval_levels(0.0, 1.0, 0.0), "interval must be positive"),
            (lambda: _mapcore.interval_levels(0.0, 1e6, 1.0), "at most 1000"),
            (lambda: _mapcore.list_levels([]), "empty"),
            (lambda: _mapcore.list_levels([1.0, float("nan")]), "finite"),
            (lambda: _mapcore.round_levels(0.0, 1.0, 0), "level count"),
            (lambda: _mapcore.ramp_colors("rainbow", 3), "unknown ramp"),
        ]
        for call, reason in cases:
            with self.assertRaises(IsolithError) as caught:
                call()
            self.assertIn(reason, str(caught.exception))

    def test_ticks_decimals_and_ramps(self):
        self.assertEqual(_mapcore.round_ticks(-84.4, -84.0, 5), (-84.4, 0.1, 4, 1))
        self.assertEqual(_mapcore.decimals([10760000.0, 0.25]), 2)
        names = [name for name, _ in _mapcore.ramps()]
        self.assertIn("viridis", names)
        # Both ends of a ramp are its first and last anchors (gray: 0x202020, 0xf0f0f0).
        self.assertEqual(_mapcore.ramp_colors("gray", 3)[::2], [0x202020, 0xF0F0F0])

    def test_one_map_at_a_time_and_none_drawn_before_contouring(self):
        x, y, z, valid = grid_of_asc()
        with _mapcore.CoreMap(x, y, z, valid) as core:
            with self.assertRaises(SingletonError):
                _mapcore.CoreMap(x, y, z, valid)
            with tempfile.TemporaryDirectory() as folder:
                with self.assertRaises(IsolithError):
                    core.draw(Path(folder) / "early.png")
        with _mapcore.CoreMap(x, y, z) as again:
            self.assertEqual((again.minimum, again.maximum), (0.0, 28.0))
        # The package's contour engine holds the same working object.
        with ContourEngine():
            with self.assertRaises(SingletonError):
                _mapcore.CoreMap(x, y, z)

    def test_band_regions_and_isolines_come_as_wkb(self):
        x, y, z, valid = grid_of_asc()
        with _mapcore.CoreMap(x, y, z, valid) as core:
            core.contour([15.0, 20.0, 25.0])
            regions = core.band_regions()
            lines = core.isolines()
            stopped = core.band_regions(stop=lambda: True)
        self.assertEqual([r[0] for r in regions], [0, 1, 2, 3])
        self.assertEqual((regions[0][1], regions[-1][2]), (11.0, 28.0))
        for _, _, _, wkb in regions:
            self.assertEqual(struct.unpack("<BI", wkb[:5]), (1, 6))  # little-endian MultiPolygon
        self.assertTrue(lines)
        for level, wkb in lines:
            self.assertIn(level, (15.0, 20.0, 25.0))
            self.assertEqual(struct.unpack("<BI", wkb[:5]), (1, 2))  # LineString
        self.assertEqual(stopped, [])


@unittest.skipUnless(HAVE_CORE and PROGRAM, "contourmap and the map-making core are not built")
class SamePictureAsContourmap(unittest.TestCase):
    def test_python_and_contourmap_draw_the_same_pixels(self):
        cases = [
            ([], {}, {}),
            (["--interval", "2.5", "--ramp", "terrain", "--suffix", " m", "--x-title", "Easting",
              "--line-opacity", "0.5", "--size", "640x480"],
             {"interval": 2.5},
             {"ramp": "terrain", "label_suffix": " m", "legend_suffix": " m", "x_title": "Easting",
              "line_opacity": 0.5, "width": 640, "height": 480}),
            (["--colors", "#ff0000,#00ff00,#0000ff", "--legend-title", "Height"], {},
             {"colors": [0x0000FF, 0x00FF00, 0xFF0000], "legend_title": "Height"}),
            (["--ramp", "bluered", "--center", "20"], {}, {"ramp": "bluered", "center": 20.0}),
            # The last field of the style: labels without their halo.
            (["--no-label-halo", "--line-color", "#ffffff"], {}, {"label_halo": False, "line_color": 0xFFFFFF}),
        ]
        x, y, z, valid = grid_of_asc()
        with tempfile.TemporaryDirectory() as folder:
            folder = Path(folder)
            write_asc(folder / "ridge.asc")
            for number, (arguments, levels, style) in enumerate(cases):
                with self.subTest(arguments=arguments):
                    program_png = folder / f"program{number}.png"
                    python_png = folder / f"python{number}.png"
                    subprocess.run([PROGRAM, str(folder / "ridge.asc"), str(program_png), "-q", *arguments],
                                   check=True)
                    with _mapcore.CoreMap(x, y, z, valid) as core:
                        if "interval" in levels:
                            chosen = _mapcore.interval_levels(core.minimum, core.maximum, levels["interval"])
                        else:
                            chosen = _mapcore.round_levels(core.minimum, core.maximum, 10)
                        core.contour(chosen)
                        core.draw(python_png, **style)
                    self.assertEqual(png_pixels(python_png.read_bytes()), png_pixels(program_png.read_bytes()))


def _contourmap_defaults(m, contours):
    """What contourmap draws unasked: bands, labelled lines, the legend, two axes."""
    return m.bands(contours).lines(contours).legend().axis("left").axis("bottom")


@unittest.skipUnless(HAVE_CORE and PROGRAM, "contourmap and the map-making core are not built")
class PublicMapSameAsContourmap(unittest.TestCase):
    """Python's Map, through ContourEngine, draws contourmap's pixels for the same
    options."""

    # contourmap's arguments, the levels of contours(), and the Map of the same options.
    CASES = [
        ([], {}, _contourmap_defaults),
        (["--interval", "2.5", "--ramp", "terrain", "--suffix", " m", "--x-title", "Easting", "--line-opacity", "0.5",
          "--size", "640x480"], {"interval": 2.5},
         lambda m, c: m.bands(c, "terrain").lines(c, suffix=" m", opacity=0.5).legend(suffix=" m")
         .axis("left").axis("bottom", "Easting")),
        (["--levels", "15,22", "--colors", "#ff0000,#00ff00,#0000ff", "--legend-title", "Height",
          "--legend-suffix", " m"], {"levels": [15.0, 22.0]},
         lambda m, c: m.bands(c, ["#ff0000", "#0f0", (0.0, 0.0, 1.0)]).lines(c).legend(title="Height", suffix=" m")
         .axis("left").axis("bottom")),
        (["--ramp", "bluered", "--center", "20"], {},
         lambda m, c: m.bands(c, "bluered", center=20).lines(c).legend().axis("left").axis("bottom")),
        (["--fill-opacity", "0.6", "--ramp", "magma", "--no-legend", "--axes", "none"], {},
         lambda m, c: m.bands(c, "magma", opacity=0.6).lines(c)),
        (["--no-labels", "--line-color", "#ff00ff", "--line-width", "2", "--no-fill"], {},
         lambda m, c: m.lines(c, color="#ff00ff", width=2, labels=False).axis("left").axis("bottom")),
        (["--axes", "left,bottom,top", "--x-title", "East", "--y-title", "North", "--grid-lines", "--count", "5"],
         {"levels": 5},
         lambda m, c: m.bands(c).lines(c).legend().axis("left", "North", grid_lines=True)
         .axis("bottom", "East", grid_lines=True).axis("top", "East", grid_lines=True)),
        (["--label-boxes", "--label-spacing", "100", "--label-suffix", " m", "--font-height", "12",
          "--stretch", "--size", "500x300"], {},
         lambda m, c: m.bands(c).lines(c, boxed=True, label_spacing=100, suffix=" m").legend()
         .axis("left").axis("bottom")),
        (["--background", "{image}", "--background-ref", "0,0,100,240,200,150,160,200", "--fill-opacity", "0.5"], {},
         lambda m, c, image: m.background(image, (0, 0), (200, 150), (100, 240), (160, 200)).bands(c, opacity=0.5)
         .lines(c).legend().axis("left").axis("bottom")),
        (["--background", "{image}", "--fill-opacity", "0.4", "--no-lines"], {},
         lambda m, c, image: m.background(image).bands(c, opacity=0.4).legend().axis("left").axis("bottom")),
    ]
    def _python_map(self, engine, arguments, levels, build, image, path):
        options = {}
        if "--size" in arguments:
            width, height = arguments[arguments.index("--size") + 1].split("x")
            options.update(width=int(width), height=int(height))
        if "--stretch" in arguments:
            options["keep_aspect"] = False
        if "--font-height" in arguments:
            options["font_height"] = int(arguments[arguments.index("--font-height") + 1])
        contours = engine.contours(**levels)
        picture = engine.map(**options)
        (build(picture, contours, image) if "{image}" in arguments else build(picture, contours)).save(path)

    def test_the_public_map_draws_contourmaps_pixels(self):
        x, y, z, valid = grid_of_asc()
        with tempfile.TemporaryDirectory() as folder:
            folder = Path(folder)
            write_asc(folder / "ridge.asc")
            image = folder / "under.png"
            subprocess.run([PROGRAM, str(folder / "ridge.asc"), str(image), "-q", "--size", "200x150", "--ramp",
                            "gray", "--axes", "none", "--no-legend"], check=True)
            with ContourEngine() as engine:
                engine.set_grid(x, y, z, valid)
                for number, (arguments, levels, build) in enumerate(self.CASES):
                    arguments = [a.replace("{image}", str(image)) if a == "{image}" else a for a in arguments]
                    with self.subTest(arguments=arguments):
                        program_png = folder / f"program{number}.png"
                        python_png = folder / f"python{number}.png"
                        subprocess.run([PROGRAM, str(folder / "ridge.asc"), str(program_png), "-q", *arguments],
                                       check=True)
                        self._python_map(engine, self.CASES[number][0], levels, build, str(image), python_png)
                        self.assertTrue(png_pixels(python_png.read_bytes()) == png_pixels(program_png.read_bytes()))


if __name__ == "__main__":
    unittest.main()
