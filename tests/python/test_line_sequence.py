"""Result lists that make their Polygon and Isoline objects when read, over the shared
columns of one bulk copy, with NumPy columns and with plain lists."""

import math
import unittest

import isolith
from isolith._line_sequence import BulkCopy, LineSequence

try:
    import numpy
except ImportError:
    numpy = None

# Three closed lines of 4 vertices each, bands 0, 1 and 2.
STARTS = [0, 4, 8, 12]
LEVELS = [1.0, 1.0, 2.0]
BANDS = [0, 1, 2]
XS = [float(v) for v in range(12)]
YS = [float(-v) for v in range(12)]


def copies():
    """The fixture as lists, and as NumPy arrays when NumPy is installed."""
    yield "lists", BulkCopy(STARTS, LEVELS, BANDS, XS, YS)
    if numpy is not None:
        yield "numpy", BulkCopy(numpy.array(STARTS, dtype=numpy.int32), numpy.array(LEVELS), numpy.array(BANDS, dtype=numpy.int32),
                                numpy.array(XS), numpy.array(YS))


def values(line):
    return (getattr(line, "band", "no band"), line.level, list(line.x), list(line.y))


class LineSequenceTest(unittest.TestCase):
    def test_picks_shift_and_holes_give_the_lines_and_bands(self):
        cases = [
            # picks, shift, holes, the (copied line, band) of each item
            (None, 0, False, [(0, 0), (1, 1), (2, 2)]),
            ([2, 0], 0, False, [(2, 2), (0, 0)]),
            ([1, 2], 1, False, [(1, 0), (2, 1)]),
            (None, 1, True, [(0, None), (1, 0), (2, 1)]),
            (None, 0, True, [(0, None), (1, 1), (2, 2)]),
            ([], 0, False, []),
        ]
        for kind, copy in copies():
            for picks, shift, holes, expected in cases:
                with self.subTest(kind=kind, picks=picks, shift=shift, holes=holes):
                    if picks is not None and kind == "numpy":
                        picks = numpy.array(picks, dtype=numpy.int64)
                    sequence = LineSequence(copy, picks, shift, holes)
                    want = [(band, LEVELS[k], XS[4 * k:4 * k + 4], YS[4 * k:4 * k + 4]) for k, band in expected]
                    self.assertEqual(len(sequence), len(want))
                    self.assertEqual([values(line) for line in sequence], want)
                    self.assertEqual([values(sequence[i]) for i in range(len(want))], want)
                    self.assertEqual([values(line) for line in sequence[::-1]], want[::-1])
                    for band, *_ in want:
                        self.assertTrue(band is None or type(band) is int)

    def test_isolines_have_levels_and_no_band(self):
        for kind, copy in copies():
            with self.subTest(kind):
                lines = BulkCopy(copy.starts, copy.levels, None, copy.x, copy.y)
                sequence = LineSequence(lines, [1] if kind == "lists" else numpy.array([1]))
                (piece,) = sequence
                self.assertIsInstance(piece, isolith.Isoline)
                self.assertEqual(values(piece), ("no band", 1.0, XS[4:8], YS[4:8]))
                self.assertIs(type(piece.level), float)

    def test_indices_outside_raise_and_negative_ones_count_from_the_end(self):
        for kind, copy in copies():
            with self.subTest(kind):
                sequence = LineSequence(copy, None, 0, False)
                self.assertIs(sequence[-1], sequence[2])
                for bad in (3, -4):
                    with self.assertRaises(IndexError):
                        sequence[bad]
                with self.assertRaises(TypeError):
                    sequence[1.0]

    def test_a_line_read_twice_is_the_same_object_and_keeps_changes(self):
        for kind, copy in copies():
            with self.subTest(kind):
                sequence = LineSequence(copy)
                first = sequence[1]
                first.band = 7
                self.assertIs(sequence[1], first)
                self.assertIs(list(sequence)[1], first)
                self.assertEqual(sequence[1].band, 7)
                self.assertEqual(sequence, list(sequence))
                self.assertNotEqual(sequence, list(sequence)[:2])
                self.assertEqual(LineSequence(copy, []), [])


def old_rule(engine, levels):
    """The result lists built one polygon at a time, as the band rule reads: below a
    first level above the grid minimum the minimum's lines make the outline and shift
    the levels' bands down by one; else the first level's lowest lines are it."""
    polygons, isolines = engine._bulk(0), engine._bulk(1)
    minimum = engine.grid_range()[0]
    floor = minimum < levels[0]
    inside, outline, painting = [], [], []
    for k in range(len(polygons.levels)):
        band, level = int(polygons.bands[k]), float(polygons.levels[k])
        span = (int(polygons.starts[k]), int(polygons.starts[k + 1]))
        line = (level, list(polygons.x[span[0]:span[1]]), list(polygons.y[span[0]:span[1]]))
        if floor and (band == 0 or (band == 1 and level == minimum)):
            outline.append((band,) + line)
            painting.append((None if band == 0 else 0,) + line)
            continue
        if floor:
            band -= 1
        elif band <= 1 and level == levels[0]:
            outline.append((band,) + line)
        inside.append((band,) + line)
        painting.append((None if not floor and band == 0 else band,) + line)
    pieces = [(float(polygons_level), list(isolines.x[int(a):int(b)]), list(isolines.y[int(a):int(b)]))
              for polygons_level, a, b in zip(isolines.levels, isolines.starts[:-1], isolines.starts[1:])
              if not (floor and float(polygons_level) == minimum)]
    return inside, outline, painting, pieces


class ContoursFromBulkTest(unittest.TestCase):
    def test_lists_follow_the_band_rule_with_and_without_the_minimum_traced(self):
        # A ridge with a hole of missing data: depressions, a hole and an island.
        n = 9
        xs = [float(i) for i in range(n)]
        z = [[abs(math.sin(i * 0.9) * math.cos(j * 0.7)) * 10.0 for i in range(n)] for j in range(n)]
        z[4][4] = float("nan")
        with isolith.ContourEngine() as engine:
            engine.set_grid(xs, xs, z)
            low = engine.grid_range()[0]
            for levels in ([2.0, 5.0, 8.0], [low, 4.0], [low - 1.0, 6.0]):
                with self.subTest(levels=levels):
                    result = engine.contours(levels)
                    inside, outline, painting, pieces = old_rule(engine, levels)
                    self.assertTrue(inside and outline and pieces)
                    self.assertEqual([(p.band,) + values(p)[1:] for p in result.polygons], inside)
                    self.assertEqual([(p.band,) + values(p)[1:] for p in result.outline], outline)
                    self.assertEqual([(p.band,) + values(p)[1:] for p in result.painting], painting)
                    self.assertEqual([values(p)[1:] for p in result.isolines], pieces)


if __name__ == "__main__":
    unittest.main()
