"""Contour polygons and isolines of a grid (the isolith library's engine)."""

import ctypes

from . import _arrays, _native
from ._singleton import LibraryObject
from .errors import check
from .map import Map
from .results import Contours, Isoline, Polygon


class ContourEngine(LibraryObject):
    """The library's one working object. Use it as a context manager, or call close().

    Only one ContourEngine can be alive in a process: the library keeps a single
    working object, which also carries the map canvas (see map())."""

    _load = staticmethod(_native.isolith)
    _create = "ContourCreate"
    _delete = "ContourDelete"

    def set_grid(self, x, y, z, valid=None):
        """Stores the grid: node (i, j) at (x[i], y[j]) holds z[j][i] (z may also be flat,
        X index fastest). valid optionally flags each node; only positive flags hold data."""
        xs = _arrays.doubles(x, "x")
        ys = _arrays.doubles(y, "y")
        nodes = xs.length * ys.length
        zs = _arrays.doubles(z, "z", nodes)
        if valid is None:
            result = self.lib.ContourSetGrid(xs.length, ys.length, xs.pointer, ys.pointer, zs.pointer)
        else:
            flags = _arrays.ints(valid, "valid", nodes)
            result = self.lib.ContourSetGridEx(xs.length, ys.length, xs.pointer, ys.pointer, zs.pointer,
                                               flags.pointer)
        check("isolith", result, "the grid")

    def grid_range(self):
        """The smallest and largest value of a node with data (0.0, 0.0 without any)."""
        low, high = ctypes.c_double(), ctypes.c_double()
        check("isolith", self.lib.ContourGridGetMinMax(ctypes.byref(low), ctypes.byref(high)), "the grid range")
        return low.value, high.value

    def contours(self, levels) -> Contours:
        """Traces the levels (in the order given) and returns every polygon and isoline piece."""
        array = _arrays.doubles(levels, "levels")
        _arrays.require_finite(array, "levels")
        values = list(array.values())
        minimum = self.grid_range()[0]
        # Below a first level above the grid minimum, the minimum is traced first in the
        # same calculation: its hills are the data area and its depressions the holes of
        # the data, and the library places them in one painting order with the levels'
        # polygons (an island inside a hole after the hole). At or below the minimum the
        # first level's own depressions are the holes.
        floor = minimum < values[0]
        traced = _arrays.doubles([minimum] + values if floor else values, "levels")
        check("isolith", self.lib.ContourCalculateContours(traced.length, traced.pointer), "the calculation")
        polygons, outline, painting = [], [], []
        for polygon in self._polygons():
            if floor and (polygon.band == 0 or (polygon.band == 1 and polygon.level == minimum)):
                outline.append(polygon)
                painting.append(Polygon(None if polygon.band == 0 else 0, polygon.level, polygon.x, polygon.y))
                continue
            if floor:
                polygon.band -= 1
            elif polygon.band <= 1 and polygon.level == values[0]:
                outline.append(polygon)
            polygons.append(polygon)
            hole = not floor and polygon.band == 0
            painting.append(Polygon(None, polygon.level, polygon.x, polygon.y) if hole else polygon)
        isolines = [piece for piece in self._isolines() if not (floor and piece.level == minimum)]
        return Contours(values, polygons, isolines, outline, painting)

    def _polygons(self):
        lib = self.lib
        result = []
        for index in range(check("isolith", lib.ContourPolygonsGetContoursCount(), "the polygon count")):
            x, y, level = self._vertices(index, lib.ContourPolygonsGetLineParameter,
                                         lib.ContourPolygonsGetContourVertices)
            result.append(Polygon(lib.ContourPolygonsGetLineColorIndex(index), level, x, y))
        return result

    def _isolines(self):
        lib = self.lib
        result = []
        for index in range(check("isolith", lib.ContourPolygonsGetPolylinesCount(), "the isoline count")):
            x, y, level = self._vertices(index, lib.ContourPolygonsGetPolylineParameter,
                                         lib.ContourPolygonsGetPolylineVertices)
            result.append(Isoline(level, x, y))
        return result

    @staticmethod
    def _vertices(index, parameter, vertices):
        count, level = ctypes.c_int(), ctypes.c_double()
        check("isolith", parameter(index, ctypes.byref(count), ctypes.byref(level)), "a line's size")
        xs = _arrays.output_doubles(count.value)
        ys = _arrays.output_doubles(count.value)
        check("isolith", vertices(index, ctypes.byref(count), xs, ys), "a line's vertices")
        return _arrays.to_list(xs, count.value), _arrays.to_list(ys, count.value), level.value

    def map(self, width, height, limits=None):
        """A map picture of width by height pixels over the world rectangle limits
        (x min, y min, x max, y max; by default the grid's extent)."""
        return Map(self, width, height, limits)

