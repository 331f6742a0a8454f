"""What a calculation hands back: polygons, isoline pieces, the data outline and the
order in which a map paints them."""

from dataclasses import dataclass
from typing import List, Optional, Sequence, Tuple


class _Vertices:
    """x and y of a line: arrays of its own, or with span (start, stop) that range of the
    arrays of every line of a calculation, cut out when read. A calculation hands back
    hundreds of thousands of lines, most of which a host never reads one by one."""

    __slots__ = ("_x", "_y", "_span")

    @property
    def x(self):
        """The X coordinates of the vertices (a NumPy array with NumPy, else a list)."""
        return self._x if self._span is None else self._x[self._span[0]:self._span[1]]

    @property
    def y(self):
        """The Y coordinates of the vertices."""
        return self._y if self._span is None else self._y[self._span[0]:self._span[1]]


class Polygon(_Vertices):
    """A closed contour polygon: the band it bounds (0 below the first level, k between
    levels k-1 and k, n above the last; None for a hole of the data in
    Contours.painting), its level and its vertices x, y (last = first)."""

    __slots__ = ("band", "level")

    def __init__(self, band: Optional[int], level: float, x, y, span=None):
        # Assigned here rather than through the base: a calculation makes hundreds of
        # thousands of these.
        self.band, self.level, self._x, self._y, self._span = band, level, x, y, span

    def __repr__(self):
        return f"Polygon(band={self.band!r}, level={self.level!r}, {len(self.x)} vertices)"


class Isoline(_Vertices):
    """One open or closed isoline piece of a level, with its vertices x, y."""

    __slots__ = ("level",)

    def __init__(self, level: float, x, y, span=None):
        self.level, self._x, self._y, self._span = level, x, y, span

    def __repr__(self):
        return f"Isoline(level={self.level!r}, {len(self.x)} vertices)"


@dataclass
class Contours:
    """Polygons in painting order and isoline pieces level by level.

    outline holds the polygons of the data area itself (band 1) and of the holes in it
    where nodes hold no data (band 0). Regions below the first level that touch the
    edge of the data belong to no polygon of the levels, so a filled map paints the
    data area in the lowest band's colour first.

    painting is what a filled map paints, in order: the data area (band 0), the
    polygons of the levels and the holes of the data (band None), which are painted
    in the picture's background colour over whatever lies under them. An island of
    data inside a hole comes after its hole.

    The four lists are read-only sequences over the vertices of the whole calculation,
    copied once: a Polygon or Isoline is made when it is first read (by index, slice
    or iteration) and the same object is returned after that. They compare equal to
    lists of the same objects; list(...) makes a plain list.

    extent is the grid's (x of its first node, y of its first node, x of its last,
    y of its last) and value_range its (smallest, largest) value of a node with data,
    as they were when the contours were traced; a Map draws from them (None when
    unknown)."""

    levels: List[float]
    polygons: Sequence[Polygon]
    isolines: Sequence[Isoline]
    outline: Sequence[Polygon]
    painting: Sequence[Polygon]
    extent: Optional[Tuple[float, float, float, float]] = None
    value_range: Optional[Tuple[float, float]] = None

    def to_file(self, path, driver=None, crs=None, elev="ELEV", elev_min="ELEV_MIN", elev_max="ELEV_MAX",
                stop=None):
        """Writes the contours as GIS layers, as contourmap writes its vector output, and
        returns the files written.

        path gets a layer "bands" (one valid MultiPolygon per band, holes included,
        fields BAND, elev_min and elev_max; every point of the data lies in exactly
        one band) and a layer "isolines" (a LineString per piece, field elev). A format
        of one layer per file (GeoJSON, Shapefile, FlatGeobuf, CSV, ...) puts the
        isolines into NAME_isolines.EXT beside path. driver: a GDAL vector driver name
        (None, the default: by path's extension, e.g. .gpkg, .geojson, .shp, .fgb).
        crs: the coordinate system as "EPSG:n", WKT or a PROJ string (None: none).
        stop: a callable asked while the work goes on; when it answers true the write
        ends with Cancelled. The files appear only once complete, so a failure
        (IsolithError with GDAL's reason) leaves older files as they were. Needs the
        contours of ContourEngine.contours(); no engine needs to be alive."""
        from . import _mapcore  # the core (and GDAL behind it) loads only when asked

        if self.value_range is None or self.extent is None:
            raise ValueError("these contours do not know their grid; give contours from ContourEngine.contours()")
        with _mapcore.CoreMap.from_contours(self.levels, self.value_range, self.extent, self.painting.columns(),
                                            self.isolines.columns()) as core:
            return core.write_vector(path, driver, crs, elev, elev_min, elev_max, stop)
