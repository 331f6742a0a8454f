"""The contour engine through the bindings, checked against the C exports' rules."""

import ctypes
import math
import unittest

import isolith
from isolith import _native


def peak_grid(n=9):
    xs = [float(i) for i in range(n)]
    ys = [float(j) for j in range(n)]
    c = (n - 1) / 2
    z = [[10.0 - math.hypot(i - c, j - c) for i in range(n)] for j in range(n)]
    return xs, ys, z


class ContourEngineTest(unittest.TestCase):
    def setUp(self):
        self.engine = isolith.ContourEngine()

    def tearDown(self):
        self.engine.close()

    def test_a_second_engine_is_refused_while_one_is_alive(self):
        with self.assertRaises(isolith.SingletonError):
            isolith.ContourEngine()
        self.engine.close()
        isolith.ContourEngine().close()

    def test_peak_gives_closed_polygons_with_bands_and_levels(self):
        xs, ys, z = peak_grid()
        self.engine.set_grid(xs, ys, z)
        low, high = self.engine.grid_range()
        self.assertAlmostEqual(high, 10.0)
        self.assertLess(low, high)
        result = self.engine.contours([7.0, 9.0])
        self.assertTrue(result.polygons)
        for polygon in result.polygons:
            self.assertIn(polygon.band, (0, 1, 2))
            self.assertEqual(polygon.x[0], polygon.x[-1])
            self.assertEqual(polygon.y[0], polygon.y[-1])
        self.assertEqual(sorted({round(p.level, 9) for p in result.isolines}), [7.0, 9.0])

    def test_results_equal_what_the_c_exports_return(self):
        xs, ys, z = peak_grid()
        self.engine.set_grid(xs, ys, z)
        result = self.engine.contours([8.5])
        lib = _native.isolith()
        self.assertEqual(len(result.isolines), lib.ContourPolygonsGetPolylinesCount())
        for index, piece in enumerate(result.isolines):
            count, level = ctypes.c_int(), ctypes.c_double()
            lib.ContourPolygonsGetPolylineParameter(index, ctypes.byref(count), ctypes.byref(level))
            x = (ctypes.c_double * count.value)()
            y = (ctypes.c_double * count.value)()
            lib.ContourPolygonsGetPolylineVertices(index, ctypes.byref(count), x, y)
            self.assertEqual(list(piece.x), list(x))
            self.assertEqual(list(piece.y), list(y))
            self.assertEqual(piece.level, level.value)

    def test_masked_nodes_take_no_part(self):
        xs, ys, z = peak_grid(5)
        valid = [[0 if i == 2 and j == 2 else 1 for i in range(5)] for j in range(5)]
        self.engine.set_grid(xs, ys, z, valid)
        self.assertLess(self.engine.grid_range()[1], 10.0)

    def test_bad_arguments_raise_instead_of_crashing(self):
        xs, ys, z = peak_grid(3)
        cases = [
            ("z too short", lambda: self.engine.set_grid(xs, ys, [1.0, 2.0])),
            ("empty x", lambda: self.engine.set_grid([], ys, [])),
            ("valid of the wrong length", lambda: self.engine.set_grid(xs, ys, z, [1])),
            ("no levels", lambda: self.engine.contours([])),
            ("NaN level", lambda: self.engine.contours([float("nan")])),
            ("text as a value", lambda: self.engine.set_grid(xs, ys, [["a"] * 3] * 3)),
        ]
        for name, call in cases:
            with self.subTest(name):
                with self.assertRaises((ValueError, TypeError, isolith.IsolithError)):
                    call()

    def test_nan_values_do_not_crash(self):
        xs, ys, z = peak_grid(5)
        z[2][2] = float("nan")
        self.engine.set_grid(xs, ys, z)
        self.engine.contours([8.0, 9.5])


if __name__ == "__main__":
    unittest.main()
