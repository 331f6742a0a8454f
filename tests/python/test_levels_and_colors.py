"""Levels from a count or an interval, and colours in the forms matplotlib takes."""

import os
import tempfile
import unittest

import isolith
from isolith import _colors, _mapcore
from test_map import png_pixels, read_png_size

try:
    import matplotlib
except ImportError:
    matplotlib = None


class LevelsTest(unittest.TestCase):
    def test_round_levels_follow_contourmaps_rule(self):
        # The cases of contourmap's own level tests.
        cases = [
            (0.0, 100.0, 10, [10, 20, 30, 40, 50, 60, 70, 80, 90]),
            (3.7, 97.2, 10, [10, 20, 30, 40, 50, 60, 70, 80, 90]),
            (0.0, 1.0, 4, [0.2, 0.4, 0.6, 0.8]),
            (0.0, 1.0, 3, [0.25, 0.5, 0.75]),
            (-0.35, 0.35, 3, [-0.25, 0.0, 0.25]),
            (0.1, 0.75, 6, [0.2, 0.3, 0.4, 0.5, 0.6, 0.7]),
            (0.0, 100.0, 15, [5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95]),
            (0.1, 0.75, 13, [0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.55, 0.6, 0.65, 0.7]),
            (1013.2, 1031.9, 5, [1015, 1020, 1025, 1030]),
            (5.0, 5.0, 10, [5.0]),
            (2.9999999999999991, 3.0000000000000013, 10, [2.9999999999999991]),
            (1.0, 1.04, 1, [1.02]),
        ]
        for low, high, count, expected in cases:
            with self.subTest(low=low, high=high, count=count):
                self.assertEqual(_mapcore.round_levels(low, high, count), expected)

    def test_interval_levels_and_their_bounds(self):
        self.assertEqual(_mapcore.interval_levels(-12.0, 31.0, 10.0), [-10, 0, 10, 20, 30])
        self.assertEqual(_mapcore.interval_levels(0.0, 30.0, 10.0), [10, 20])
        self.assertEqual(_mapcore.interval_levels(1.0, 2.0, 5.0), [1.5])
        for low, high, interval in ((0.0, 1e6, 1.0), (0.0, 1.0, 0.0), (0.0, 1.0, -1.0), (-1e308, 1e308, 1e300)):
            with self.subTest(interval=interval):
                with self.assertRaises(isolith.IsolithError):
                    _mapcore.interval_levels(low, high, interval)

    def test_the_engine_takes_a_count_an_interval_or_a_list(self):
        xs = [float(i) for i in range(11)]
        z = [[float(i * 10 + j) for i in range(11)] for j in range(11)]  # 0 ... 110
        with isolith.ContourEngine() as engine:
            engine.set_grid(xs, xs, z)
            # As contourmap --count: that many levels where a round step gives them.
            self.assertEqual(engine.contours(5).levels, [20, 40, 60, 80, 100])
            self.assertEqual(engine.contours().levels, [10, 20, 30, 40, 50, 60, 70, 80, 90, 100])
            self.assertEqual(engine.contours(interval=30).levels, [30, 60, 90])
            self.assertEqual(engine.contours([30.0, 10.0]).levels, [30.0, 10.0])
            for bad in (0, -3, 1001):
                with self.assertRaises(ValueError):
                    engine.contours(bad)
            for bad in (0.0, -1.0, 0.001):  # not positive, or more than 1000 levels
                with self.assertRaises(ValueError):
                    engine.contours(interval=bad)


class ColorTest(unittest.TestCase):
    def test_colour_forms(self):
        cases = [
            ("#3366cc", (51, 102, 204, 1.0)),
            ("#36c", (51, 102, 204, 1.0)),
            ("#3366cc80", (51, 102, 204, 128 / 255)),
            ((0.1, 0.2, 0.3), (26, 51, 77, 1.0)),
            ((0.0, 0.0, 1.0, 0.5), (0, 0, 255, 0.5)),
            ((1, 1, 1), (1, 1, 1, 1.0)),  # ints are 0 ... 255, as the bindings always took them
            ((1.0, 1.0, 1.0), (255, 255, 255, 1.0)),  # floats are matplotlib's 0 ... 1
            ("white", (255, 255, 255, 1.0)),
            ("k", (0, 0, 0, 1.0)),
        ]
        for color, expected in cases:
            with self.subTest(color=color):
                self.assertEqual(_colors.rgba(color), expected)
        self.assertEqual(isolith.color_ref("#102030"), 0x302010)

    def test_bad_colours_are_refused(self):
        for bad in ("#12345", "nonesuch-colour", (0.5, 1.5, 0.0), (1, 2), (256, 0, 0), (float("nan"), 0, 0), 7):
            with self.subTest(color=bad):
                with self.assertRaises(ValueError):
                    _colors.rgba(bad)

    @unittest.skipIf(matplotlib is None, "matplotlib is not installed")
    def test_matplotlib_names_and_colormaps(self):
        self.assertEqual(_colors.rgba("tab:blue"), (31, 119, 180, 1.0))
        self.assertEqual(_colors.rgba("0.5"), (128, 128, 128, 1.0))
        by_name = _colors.band_colors("plasma", 4)
        self.assertEqual(by_name, _colors.band_colors(matplotlib.colormaps["plasma"], 4))
        self.assertEqual(by_name[0][0], _colors.color_ref(matplotlib.colormaps["plasma"](0.0)))
        with self.assertRaises(ValueError):
            _colors.band_colors("no-such-map", 4)

    def test_our_ramps_are_the_cores(self):
        self.assertEqual(isolith.RAMPS, tuple(name for name, _ in _mapcore.ramps()))
        self.assertIn("viridis", isolith.RAMPS)
        for name in isolith.RAMPS:
            with self.subTest(ramp=name):
                self.assertEqual(_colors.band_colors(name, 7), [(ref, 1.0) for ref in _mapcore.ramp_colors(name, 7)])
                self.assertEqual(len(set(_mapcore.ramp_colors(name, 7))), 7)


class OpacityTest(unittest.TestCase):
    def test_band_opacity_blends_with_the_white_picture(self):
        xs = [float(i) for i in range(11)]
        z = [[float(i) for i in range(11)] for _ in range(11)]
        with isolith.ContourEngine() as engine, tempfile.TemporaryDirectory() as folder:
            engine.set_grid(xs, xs, z)
            contours = engine.contours([5.0])

            def middle_pixel(**options):
                path = os.path.join(folder, "map.png")
                engine.map(110, 110, (0, 0, 10, 10)).bands(contours, **options).save(path)
                row = png_pixels(read_png_size(path)[2])[55]
                return tuple(row[20 * 3:20 * 3 + 3])

            self.assertEqual(middle_pixel(colors=[(0, 0, 0), (0, 0, 0)]), (0, 0, 0))
            half = middle_pixel(colors=[(0, 0, 0), (0, 0, 0)], opacity=0.5)
            self.assertTrue(all(120 <= c <= 135 for c in half), half)
            self.assertEqual(middle_pixel(colors=[(0.0, 0.0, 0.0, 0.5)] * 2), half)
            with self.assertRaises(ValueError):
                engine.map(110, 110).bands(contours, colors=[(0.0, 0.0, 0.0, 0.5), (0.0, 0.0, 0.0, 1.0)])
            with self.assertRaises(ValueError):
                engine.map(110, 110).bands(contours, opacity=1.5)


if __name__ == "__main__":
    unittest.main()
