"""Contour polygons and isolines of a grid (the isolith library's engine)."""

import ctypes

from . import _arrays, _mapcore, _native
from ._grid_input import grid_input
from ._singleton import LibraryObject, serialised
from .errors import IsolithError, check
from .map import Map
from ._line_sequence import BulkCopy, LineSequence
from .results import Contours


class ContourEngine(LibraryObject):
    """The library's one working object. Use it as a context manager, or call close().

    Only one ContourEngine can be alive in a process: the library keeps a single
    working object, which also carries the map canvas (see map()). Threads sharing
    it take turns with whole operations (a grid, a calculation, a picture saved)."""

    _load = staticmethod(_native.isolith)
    _create = "ContourCreate"
    _delete = "ContourDelete"
    # x and y of the grid's first and last nodes, once a grid is set.
    _extent = None

    @serialised
    def set_grid(self, x, y, z, valid=None):
        """Stores the grid, in the habits of matplotlib's contour(x, y, z).

        x and y: the node positions, 1-D, or 2-D X, Y as numpy.meshgrid(x, y) makes
        them. z: shape (len(y), len(x)), node (i, j) at (x[i], y[j]) holding z[j][i]
        (or len(x) * len(y) values, X index fastest). Any other shape raises ValueError
        naming the expected one, and so do a transposed z and swapped x and y.
        Missing data: masked entries of a NumPy masked array, NaN and infinite values,
        and nodes whose flag in valid (optional, the shape of z) is not positive."""
        grid = grid_input(x, y, z, valid)
        xs, ys = grid.x.values(), grid.y.values()
        if grid.flags is None:
            result = self.lib.ContourSetGrid(grid.x.length, grid.y.length, grid.x.pointer, grid.y.pointer,
                                             grid.z.pointer)
        else:
            result = self.lib.ContourSetGridEx(grid.x.length, grid.y.length, grid.x.pointer, grid.y.pointer,
                                               grid.z.pointer, grid.flags.pointer)
        check("isolith", result, "the grid")
        self._extent = (float(xs[0]), float(ys[0]), float(xs[-1]), float(ys[-1]))

    @serialised
    def grid_range(self):
        """The smallest and largest value of a node with data (0.0, 0.0 without any)."""
        low, high = ctypes.c_double(), ctypes.c_double()
        check("isolith", self.lib.ContourGridGetMinMax(ctypes.byref(low), ctypes.byref(high)), "the grid range")
        return low.value, high.value

    @serialised
    def levels(self, levels=10, interval=None):
        """The levels contours() traces for the same arguments: a list as given; an int,
        about that many round levels (multiples of 1, 2, 2.5 or 5 times a power of ten)
        inside the grid's range; with interval, every multiple of it inside the range.
        These are the levels the contourmap program chooses for --count and --interval."""
        if interval is not None:
            try:
                return _mapcore.interval_levels(*self.grid_range(), float(interval))
            except IsolithError as refusal:  # an interval that is not positive, or too fine
                raise ValueError(str(refusal)) from None
        if isinstance(levels, int) or (_arrays.numpy is not None and isinstance(levels, _arrays.numpy.integer)):
            if not 1 <= levels <= _mapcore.MAX_LEVELS:
                raise ValueError(f"a level count must lie between 1 and {_mapcore.MAX_LEVELS}, not {levels}")
            return _mapcore.round_levels(*self.grid_range(), int(levels))
        return levels

    @serialised
    def contours(self, levels=10, interval=None) -> Contours:
        """Traces the levels and returns every polygon and isoline piece.

        levels: a list of levels, traced in the order given; or a count (default 10)
        of round levels inside the grid's range. interval: instead, every multiple of
        it inside the range. See levels()."""
        array = _arrays.doubles(self.levels(levels, interval), "levels")
        _arrays.require_finite(array, "levels")
        values = list(array.values())
        value_range = self.grid_range()
        minimum = value_range[0]
        # Below a first level above the grid minimum, the minimum is traced first in the
        # same calculation: its hills are the data area and its depressions the holes of
        # the data, and the library places them in one painting order with the levels'
        # polygons (an island inside a hole after the hole). At or below the minimum the
        # first level's own depressions are the holes.
        floor = minimum < values[0]
        traced = _arrays.doubles([minimum] + values if floor else values, "levels")
        check("isolith", self.lib.ContourCalculateContours(traced.length, traced.pointer), "the calculation")
        polygons, isolines = self._bulk(0), self._bulk(1)
        levels, bands = polygons.levels, polygons.bands
        if floor:
            outline_flags = _arrays.elementwise(lambda band, level: (band == 0) | ((band == 1) & (level == minimum)),
                                                bands, levels)
            outline = LineSequence(polygons, _arrays.indices(outline_flags))
            inside = LineSequence(polygons, _arrays.indices(outline_flags, False), shift=1)
            pieces = _arrays.indices(_arrays.elementwise(lambda level: level == minimum, isolines.levels), False)
        else:
            outline_flags = _arrays.elementwise(lambda band, level: (band <= 1) & (level == values[0]), bands, levels)
            outline = LineSequence(polygons, _arrays.indices(outline_flags))
            inside, pieces = LineSequence(polygons), None
        painting = LineSequence(polygons, shift=1 if floor else 0, holes=True)
        return Contours(values, inside, LineSequence(isolines, pieces), outline, painting,
                        self._extent, value_range)

    def _bulk(self, which):
        """A result list (0 polygons, 1 isoline pieces) in one copy."""
        lib = self.lib
        lines, vertices = ctypes.c_int(), ctypes.c_int()
        check("isolith", lib.IsolithResultsGetSizes(which, ctypes.byref(lines), ctypes.byref(vertices)),
              "the result sizes")
        n, total = lines.value, vertices.value
        offsets = _arrays.output_column(ctypes.c_int, n + 1)
        levels = _arrays.output_column(ctypes.c_double, n)
        bands = _arrays.output_column(ctypes.c_int, n) if which == 0 else None
        xs, ys = _arrays.output_column(ctypes.c_double, total), _arrays.output_column(ctypes.c_double, total)
        check("isolith", lib.IsolithResultsGetAll(which, n, total, _arrays.pointer(offsets, ctypes.c_int),
                                                  _arrays.pointer(levels, ctypes.c_double),
                                                  None if bands is None else _arrays.pointer(bands, ctypes.c_int),
                                                  _arrays.pointer(xs, ctypes.c_double),
                                                  _arrays.pointer(ys, ctypes.c_double)), "the results")
        return BulkCopy(_arrays.column(offsets, n + 1), _arrays.column(levels, n),
                        None if bands is None else _arrays.column(bands, n), _arrays.column(xs, total),
                        _arrays.column(ys, total))

    def map(self, width=900, height=700, limits=None, keep_aspect=True, font_height=None):
        """A map picture of width by height pixels (default 900 by 700, as contourmap
        draws) over the world rectangle limits (x min, y min, x max, y max; None, the
        default: the extent of the grid the contours were traced on). keep_aspect
        (default True): one world unit as many pixels across as up. font_height: the
        pixel height of every text (None: each part's own, grown with the picture).
        See Map."""
        return Map(self, width, height, limits, keep_aspect, font_height)

