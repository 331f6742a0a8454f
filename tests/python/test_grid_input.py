"""Grids handed to ContourEngine.set_grid as matplotlib's contour(x, y, z) takes them:
shapes, meshgrid axes, masked arrays and NaN as missing data."""

import math
import unittest

import isolith

try:
    import numpy
except ImportError:
    numpy = None

# 4 columns (x) by 3 rows (y): z rises along x only, so the level 1.5 is the vertical
# line x = 10 * 1.5 whichever way the rows are read, and a transposed z shows.
X = [0.0, 10.0, 20.0, 30.0]
Y = [0.0, 5.0, 10.0]
Z = [[0.0, 1.0, 2.0, 3.0], [0.0, 1.0, 2.0, 3.0], [0.0, 1.0, 2.0, 3.0]]


def outline(contours):
    return [(p.band, p.level, list(p.x), list(p.y)) for p in contours.polygons], \
           [(p.level, list(p.x), list(p.y)) for p in contours.isolines]


class GridShapeTest(unittest.TestCase):
    def setUp(self):
        self.engine = isolith.ContourEngine()

    def tearDown(self):
        self.engine.close()

    def test_rows_are_y_and_columns_are_x(self):
        self.engine.set_grid(X, Y, Z)
        (piece,) = self.engine.contours([1.5]).isolines
        self.assertEqual(set(piece.x), {15.0})
        self.assertEqual(sorted(set(piece.y)), Y)

    def test_wrong_shapes_are_refused_with_the_expected_shape(self):
        transposed = [list(column) for column in zip(*Z)]
        cases = [
            ("transposed z", X, Y, transposed, r"shape \(4, 3\), the transpose of the expected .* = \(3, 4\)"),
            ("swapped x and y", Y, X, Z, r"transpose of the expected \(len\(y\), len\(x\)\) = \(4, 3\)"),
            ("a row too short", X, Y, [Z[0], Z[1], Z[2][:3]], r"rows of z differ in length"),
            ("too few rows", X, Y, Z[:2], r"shape \(2, 4\); expected \(len\(y\), len\(x\)\) = \(3, 4\)"),
            ("flat and too short", X, Y, [0.0] * 11, r"11 values; expected"),
        ]
        for name, x, y, z, message in cases:
            with self.subTest(name):
                with self.assertRaisesRegex(ValueError, message):
                    self.engine.set_grid(x, y, z)

    def test_nan_and_flags_are_the_same_missing_data(self):
        z = [row[:] for row in Z]
        z[1][1] = math.nan
        self.engine.set_grid(X, Y, z)
        with_nan = outline(self.engine.contours([0.5, 1.5]))
        self.engine.set_grid(X, Y, Z, valid=[[1, 1, 1, 1], [1, 0, 1, 1], [1, 1, 1, 1]])
        self.assertEqual(with_nan, outline(self.engine.contours([0.5, 1.5])))
        self.engine.set_grid(X, Y, Z)
        self.assertNotEqual(with_nan, outline(self.engine.contours([0.5, 1.5])))


@unittest.skipIf(numpy is None, "NumPy is not installed")
class NumpyGridTest(unittest.TestCase):
    def setUp(self):
        self.engine = isolith.ContourEngine()
        self.x, self.y, self.z = numpy.array(X), numpy.array(Y), numpy.array(Z)

    def tearDown(self):
        self.engine.close()

    def contours(self, x, y, z, valid=None):
        self.engine.set_grid(x, y, z, valid)
        return outline(self.engine.contours([0.5, 1.5]))

    def test_meshgrid_axes_give_the_grid_of_their_rows_and_columns(self):
        xx, yy = numpy.meshgrid(self.x, self.y)
        self.assertEqual(self.contours(xx, yy, self.z), self.contours(self.x, self.y, self.z))

    def test_axes_that_are_no_xy_meshgrid_are_refused(self):
        xx, yy = numpy.meshgrid(self.x, self.y)
        bent = xx.copy()
        bent[2, 3] = 31.0
        ij_x, ij_y = numpy.meshgrid(self.x, self.y, indexing="ij")
        cases = [
            ("indexing ij", ij_x, ij_y, self.z.T, r"indexing='ij'"),
            ("not rectangular", bent, yy, self.z, r"not a rectangular grid"),
            ("another shape than z", xx[:2], yy[:2], self.z, r"must have the shape of z, \(3, 4\)"),
            ("one 1-D and one 2-D", self.x, yy, self.z, r"1-D, or both 2-D"),
            ("transposed z", self.x, self.y, self.z.T, r"transpose of the expected"),
            ("3-D z", self.x, self.y, self.z[None], r"expected \(len\(y\), len\(x\)\) = \(3, 4\)"),
        ]
        for name, x, y, z, message in cases:
            with self.subTest(name):
                with self.assertRaisesRegex(ValueError, message):
                    self.engine.set_grid(x, y, z)

    def test_masked_entries_nan_and_flags_are_the_same_missing_data(self):
        hole = numpy.zeros(self.z.shape, dtype=bool)
        hole[1, 1:3] = True
        flagged = self.contours(self.x, self.y, self.z, valid=(~hole).astype(int))
        self.assertEqual(self.contours(self.x, self.y, numpy.ma.masked_array(self.z, mask=hole)), flagged)
        self.assertEqual(self.contours(self.x, self.y, numpy.where(hole, numpy.inf, self.z)), flagged)
        nan_under_mask = numpy.ma.masked_array(numpy.where(hole, numpy.nan, self.z), mask=hole)
        self.assertEqual(self.contours(self.x, self.y, nan_under_mask), flagged)
        self.assertNotEqual(self.contours(self.x, self.y, self.z), flagged)
        # A mask and flags together: a node is missing when either says so.
        first = numpy.zeros(self.z.shape, dtype=bool)
        first[0, 0] = True
        both = self.contours(self.x, self.y, numpy.ma.masked_array(self.z, mask=first), valid=(~hole).astype(int))
        self.assertEqual(both, self.contours(self.x, self.y, self.z, valid=(~(hole | first)).astype(int)))

    def test_a_grid_without_any_data_contours_to_nothing(self):
        empty = numpy.full(self.z.shape, numpy.nan)
        self.assertEqual(self.contours(self.x, self.y, empty), ([], []))


if __name__ == "__main__":
    unittest.main()
