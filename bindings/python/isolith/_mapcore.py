"""The map-making core (the isolith_map library): levels, colour ramps, round ticks,
whole maps, their band regions and their GIS layers, decided exactly as the contourmap program decides
them, so that the same grid and options give the same picture from both.

    from isolith import _mapcore

    levels = _mapcore.round_levels(z_min, z_max, 10)
    with _mapcore.CoreMap(x, y, z) as core:      # z: len(x) values per row, rows along y
        core.contour(levels)
        core.draw("map.png", ramp="terrain", label_suffix=" m")
        core.write_vector("map.gpkg", crs="EPSG:32633")   # the GIS layers

The library is found as the other two are: ISOLITH_MAP_LIBRARY (its file),
ISOLITH_LIBRARY_DIR or the package's _libs folder. A CoreMap of a grid keeps isolith's
single working object while it lives: one at a time per process, used from the thread
that made it, and no ContourEngine meanwhile. A CoreMap of contours the host traced
(CoreMap.from_contours, what Map.save uses) holds none: any number may exist, and its
draw() draws on the working object of the live ContourEngine, whose lock the caller
holds meanwhile. The level, tick and ramp functions may be called from any thread.
"""

import ctypes
import os
from pathlib import Path

from . import _arrays, _native
from ._native import _c_char_p, _c_double, _c_int, _c_void_p, _p_double, _p_int
from ._pending import write_then_rename
from .errors import Cancelled, IsolithError, SingletonError

__all__ = ["CoreMap", "MAX_LEVELS", "decimals", "interval_levels", "isoline_file_name", "level_decimals",
           "levels_are_even", "list_levels", "ramp_colors", "ramps", "round_levels", "round_ticks", "vector_format"]

#: A map has fewer levels than this (ISOLITH_MAP_MAX_LEVELS).
MAX_LEVELS = 1000

_p_uint = ctypes.POINTER(ctypes.c_uint)
_p_bytes = ctypes.POINTER(ctypes.c_ubyte)
_p_char = ctypes.POINTER(ctypes.c_char)


class _Style(ctypes.Structure):
    """IsolithMapStyle, field for field."""

    _fields_ = [
        ("width", _c_int), ("height", _c_int), ("ramp", _c_char_p),
        ("fill", _c_int), ("lines", _c_int), ("labels", _c_int), ("legend", _c_int),
        ("label_boxes", _c_int), ("grid_lines", _c_int), ("keep_aspect", _c_int),
        ("label_suffix", _c_char_p), ("legend_suffix", _c_char_p), ("label_spacing", _c_int),
        ("line_color", ctypes.c_uint), ("line_width", _c_int),
        ("line_opacity", _c_double), ("fill_opacity", _c_double),
        ("axes", _c_char_p), ("x_title", _c_char_p), ("y_title", _c_char_p), ("font_height", _c_int),
        ("background", _c_char_p), ("background_ref_given", _c_int), ("background_ref", _c_double * 8),
        ("colors", _p_uint), ("color_count", _c_int), ("center_given", _c_int), ("center", _c_double),
        ("legend_title", _c_char_p),
        ("keep_clear", _c_int), ("label_decimals", _c_int), ("legend_decimals", _c_int),
        ("legend_level_labels", _c_int), ("equal_boxes", _c_int), ("x_decimals", _c_int), ("y_decimals", _c_int),
        ("label_halo", _c_int),
    ]

# Style fields where None leaves the choice to the levels or ticks (-1 in C).
_CHOSEN_BY_THE_MAP = ("label_decimals", "legend_decimals", "equal_boxes", "x_decimals", "y_decimals")


class _Contours(ctypes.Structure):
    """IsolithMapContours, field for field."""

    _fields_ = [
        ("level_count", _c_int), ("levels", _p_double), ("minimum", _c_double), ("maximum", _c_double),
        ("x_min", _c_double), ("y_min", _c_double), ("x_max", _c_double), ("y_max", _c_double),
        ("polygon_count", _c_int), ("polygon_vertex_count", _c_int), ("polygon_offsets", _p_int),
        ("polygon_x", _p_double), ("polygon_y", _p_double), ("polygon_levels", _p_double), ("polygon_bands", _p_int),
        ("isoline_count", _c_int), ("isoline_vertex_count", _c_int), ("isoline_offsets", _p_int),
        ("isoline_x", _p_double), ("isoline_y", _p_double), ("isoline_levels", _p_double),
    ]


class _VectorOptions(ctypes.Structure):
    """IsolithMapVectorOptions, field for field."""

    _fields_ = [("driver", _c_char_p), ("crs", _c_char_p), ("elev", _c_char_p), ("elev_min", _c_char_p),
                ("elev_max", _c_char_p)]


_STOP = ctypes.WINFUNCTYPE(_c_int, _c_void_p) if hasattr(ctypes, "WINFUNCTYPE") and ctypes.sizeof(_c_void_p) == 4 \
    else ctypes.CFUNCTYPE(_c_int, _c_void_p)

_FUNCTIONS = {
    "IsolithMapLastError": (_c_char_p, []),
    "IsolithMapRoundLevels": (_c_int, [_c_double, _c_double, _c_int, _p_double, _c_int]),
    "IsolithMapIntervalLevels": (_c_int, [_c_double, _c_double, _c_double, _c_double, _p_double, _c_int]),
    "IsolithMapListLevels": (_c_int, [_p_double, _c_int, _p_double, _c_int]),
    "IsolithMapDecimals": (_c_int, [_p_double, _c_int]),
    "IsolithMapLevelDecimals": (_c_int, [_p_double, _c_int]),
    "IsolithMapLevelsAreEven": (_c_int, [_p_double, _c_int]),
    "IsolithMapRoundTicks": (_c_int, [_c_double, _c_double, _c_int, _p_double, _p_double, _p_int, _p_int]),
    "IsolithMapRampCount": (_c_int, []),
    "IsolithMapRampName": (_c_char_p, [_c_int]),
    "IsolithMapRampDescription": (_c_char_p, [_c_int]),
    "IsolithMapRampColors": (_c_int, [_c_char_p, _c_int, _p_uint]),
    "IsolithMapStyleInit": (_c_int, [ctypes.POINTER(_Style), _c_int]),
    "IsolithMapCreate": (_c_void_p, [_c_int, _c_int, _p_double, _p_double, _p_double, _p_int, _p_double, _p_double]),
    "IsolithMapDelete": (None, [_c_void_p]),
    "IsolithMapCreateFromContours": (_c_void_p, [ctypes.POINTER(_Contours), _c_int]),
    "IsolithMapContour": (_c_int, [_c_void_p, _c_int, _p_double]),
    "IsolithMapCounts": (_c_int, [_c_void_p, _p_int, _p_int, _p_int]),
    "IsolithMapDraw": (_c_int, [_c_void_p, ctypes.POINTER(_Style), _c_int, _c_char_p]),
    "IsolithMapMakeBandRegions": (_c_int, [_c_void_p, _STOP, _c_void_p]),
    "IsolithMapBandRegion": (_c_int, [_c_void_p, _c_int, _p_int, _p_double, _p_double, _p_bytes, _c_int]),
    "IsolithMapIsoline": (_c_int, [_c_void_p, _c_int, _p_double, _p_bytes, _c_int]),
    "IsolithMapVectorFormat": (_c_int, [_c_char_p, _c_char_p, _p_char, _c_int, _p_int]),
    "IsolithMapIsolineFileName": (_c_int, [_c_char_p, _p_char, _c_int]),
    "IsolithMapVectorOptionsInit": (_c_int, [ctypes.POINTER(_VectorOptions), _c_int]),
    "IsolithMapWriteVector": (_c_int, [_c_void_p, _c_char_p, ctypes.POINTER(_VectorOptions), _STOP, _c_void_p]),
}

_library = []


def _lib():
    if not _library:
        # isolith first: the loader then satisfies the core's need of it with the
        # copy the package already uses, so both share its one working object.
        _native.isolith()
        _library.append(_native._load("isolith_map", _FUNCTIONS))
    return _library[0]


def _check(result):
    """The core's answer, or IsolithError with its reason when it refused."""
    if result is None or (isinstance(result, int) and result < 0):
        raise IsolithError(_lib().IsolithMapLastError().decode("utf-8", "replace"))
    return result


def _doubles(values):
    values = [float(v) for v in values]
    return (_c_double * max(len(values), 1))(*values), len(values)


def _levels(call):
    out = (_c_double * MAX_LEVELS)()
    count = _check(call(out, MAX_LEVELS))
    return list(out[:count])


def round_levels(minimum, maximum, count=10):
    """About count levels at round multiples (1, 2, 2.5 or 5 times a power of ten)
    strictly between minimum and maximum; the middle when none lies between, the
    minimum alone for a flat range. contourmap's --count; it takes 10 by default."""
    return _levels(lambda out, n: _lib().IsolithMapRoundLevels(minimum, maximum, int(count), out, n))


def interval_levels(minimum, maximum, interval, offset=0.0):
    """Every offset + k * interval strictly between minimum and maximum, with the
    fallbacks of round_levels; contourmap's --interval and -off."""
    return _levels(lambda out, n: _lib().IsolithMapIntervalLevels(minimum, maximum, interval, offset, out, n))


def list_levels(values):
    """The given levels sorted without repeats (1 to MAX_LEVELS finite values)."""
    given, count = _doubles(values)
    return _levels(lambda out, n: _lib().IsolithMapListLevels(given, count, out, n))


def decimals(values):
    """Decimal places (0 to 6) that show every value exactly."""
    given, count = _doubles(values)
    return _check(_lib().IsolithMapDecimals(given, count))


def level_decimals(levels):
    """The decimals, 0 to 15, that a map writes its levels with on its lines and in
    its legend: as many as the levels need (0 for 100, 200; 3 for 1000.001)."""
    given, count = _doubles(levels)
    return _check(_lib().IsolithMapLevelDecimals(given, count))


def levels_are_even(levels):
    """True when the levels are equally spaced (to a millionth of their span): the
    legend's boxes then follow the values, else they are of one height."""
    given, count = _doubles(levels)
    return bool(_check(_lib().IsolithMapLevelsAreEven(given, count)))


def round_ticks(low, high, count):
    """About count round axis ticks over low to high: (first, step, intervals, decimals),
    the ticks being first + k * step for k from 0 to intervals."""
    first, step, intervals, places = _c_double(), _c_double(), _c_int(), _c_int()
    _check(_lib().IsolithMapRoundTicks(low, high, int(count), ctypes.byref(first), ctypes.byref(step),
                                       ctypes.byref(intervals), ctypes.byref(places)))
    return first.value, step.value, intervals.value, places.value


def ramps():
    """The core's colour ramps as (name, description), in contourmap's --help order."""
    lib = _lib()
    return [(lib.IsolithMapRampName(i).decode(), lib.IsolithMapRampDescription(i).decode())
            for i in range(lib.IsolithMapRampCount())]


def ramp_colors(name, count):
    """count colour references (0x00BBGGRR) at equal perceptual steps along the ramp."""
    out = (ctypes.c_uint * max(int(count), 1))()
    _check(_lib().IsolithMapRampColors(name.encode(), int(count), out))
    return list(out[:int(count)])


def _text(call):
    """A text the core answers in two calls, its length, then its bytes."""
    length = _check(call(None, 0))
    out = ctypes.create_string_buffer(length + 1)
    _check(call(out, length + 1))
    return out.value


def _path_bytes(path):
    return os.fsencode(os.fspath(path))


def vector_format(path, driver=None):
    """The GDAL vector format the core writes path in: (driver name, one layer per
    file). The driver named, when given, else the one path's extension stands for
    (.gpkg, .geojson, .json, .shp, .fgb, .kml, .gml, .sqlite, .tab, .csv, .geojsonl,
    or another that GDAL lists). IsolithError with the reason when there is none."""
    one_layer = _c_int()
    name = _text(lambda out, n: _lib().IsolithMapVectorFormat(_path_bytes(path), (driver or "").encode(), out, n,
                                                               ctypes.byref(one_layer)))
    return name.decode("utf-8", "replace"), bool(one_layer.value)


def isoline_file_name(path):
    """Where a format of one layer per file puts the isolines: NAME_isolines.EXT beside
    NAME.EXT."""
    name = _text(lambda out, n: _lib().IsolithMapIsolineFileName(_path_bytes(path), out, n))
    return name if isinstance(path, bytes) else os.fsdecode(name)


def _style(options):
    """The core's default style with the given options (snake_case names of
    IsolithMapStyle; axes as a sequence of sides, background_ref as 8 numbers)."""
    style = _Style()
    _check(_lib().IsolithMapStyleInit(ctypes.byref(style), ctypes.sizeof(_Style)))
    for name, value in options.items():
        if name == "axes":
            value = ",".join(value)
        if name == "background_ref":
            style.background_ref_given = 1
            style.background_ref = (_c_double * 8)(*[float(v) for v in value])
            continue
        if name == "colors":
            # The array lives on the style object for as long as the style does.
            array = (ctypes.c_uint * max(len(value), 1))(*[int(c) for c in value])
            style._colors = array
            style.colors = ctypes.cast(array, _p_uint)
            style.color_count = len(value)
            continue
        if name == "center":
            if value is not None:
                style.center_given, style.center = 1, float(value)
            continue
        if name in ("line_opacity", "fill_opacity") and value is None:
            value = -1.0
        if name in _CHOSEN_BY_THE_MAP and value is None:
            value = -1
        if name not in dict(_Style._fields_) or name in ("background_ref_given", "color_count", "center_given"):
            raise TypeError(f"unknown map option {name!r}")
        if isinstance(value, str):
            value = value.encode("utf-8")
        elif isinstance(value, Path):
            value = str(value).encode()
        elif isinstance(value, bool):
            value = int(value)
        setattr(style, name, value)
    return style


class CoreMap:
    """A map of one grid drawn by the core: x (nx ascending), y (ny ascending) and z
    with nx values per row, row by row from the first y; valid, when given, holds a
    truthy flag per node for data. Use it in a with block or call close()."""

    __slots__ = ("_handle", "_minimum", "_maximum")

    def __init__(self, x, y, z, valid=None):
        x_array, nx = _doubles(x)
        y_array, ny = _doubles(y)
        z_values = [float(v) for v in z]
        if len(z_values) != nx * ny:
            raise ValueError(f"z has {len(z_values)} values, {nx} x {ny} = {nx * ny} expected")
        z_array = (_c_double * max(len(z_values), 1))(*z_values)
        valid_array = None
        if valid is not None:
            flags = [1 if v else 0 for v in valid]
            if len(flags) != nx * ny:
                raise ValueError(f"valid has {len(flags)} flags, {nx * ny} expected")
            valid_array = (_c_int * max(len(flags), 1))(*flags)
        minimum, maximum = _c_double(), _c_double()
        handle = _lib().IsolithMapCreate(nx, ny, x_array, y_array, z_array, valid_array, ctypes.byref(minimum),
                                         ctypes.byref(maximum))
        if not handle:
            reason = _lib().IsolithMapLastError().decode("utf-8", "replace")
            raise (SingletonError if "in use" in reason else IsolithError)(reason)
        self._handle = handle
        self._minimum, self._maximum = minimum.value, maximum.value

    @classmethod
    def from_contours(cls, levels, value_range, rect, polygons, isolines):
        """A map of contours the host traced, copied into the core: the ascending
        levels, the data's (smallest, largest) value, the world rectangle drawn (x min,
        y min, x max, y max), and polygons in painting order and isoline pieces, each as
        columns (offsets, levels, bands, x, y) as LineSequence.columns() gives them
        (bands None for the pieces). It holds no working object, so any number may
        exist; draw() draws on the one the host holds (a live ContourEngine, whose lock
        the host holds meanwhile), and contour() is refused."""
        given = _Contours()
        level_array = _arrays.doubles(levels, "levels")
        given.level_count, given.levels = level_array.length, level_array.pointer
        given.minimum, given.maximum = (float(v) for v in value_range)
        given.x_min, given.y_min, given.x_max, given.y_max = (float(v) for v in rect)
        kept = [level_array]  # every array lives until the core has copied it
        for prefix, (offsets, line_levels, bands, x, y) in (("polygon", polygons), ("isoline", isolines)):
            columns = [_arrays.CArray(_c_int, offsets), _arrays.CArray(_c_double, line_levels),
                       _arrays.CArray(_c_double, x), _arrays.CArray(_c_double, y)]
            if bands is not None:
                columns.append(_arrays.CArray(_c_int, bands))
                setattr(given, prefix + "_bands", columns[4].pointer)
            kept += columns
            setattr(given, prefix + "_count", columns[1].length)
            setattr(given, prefix + "_vertex_count", columns[2].length)
            for name, column in zip(("_offsets", "_levels", "_x", "_y"), columns):
                setattr(given, prefix + name, column.pointer)
        handle = _lib().IsolithMapCreateFromContours(ctypes.byref(given), ctypes.sizeof(_Contours))
        if not handle:
            raise IsolithError(_lib().IsolithMapLastError().decode("utf-8", "replace"))
        made = cls.__new__(cls)
        made._handle = handle
        made._minimum, made._maximum = given.minimum, given.maximum
        return made

    @property
    def minimum(self):
        """The smallest value of a node with data."""
        return self._minimum

    @property
    def maximum(self):
        """The largest value of a node with data."""
        return self._maximum

    def close(self):
        """Releases the map (and isolith's working object); calling it again does nothing."""
        if self._handle:
            _lib().IsolithMapDelete(self._handle)
            self._handle = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def __del__(self):
        if getattr(self, "_handle", None):
            self.close()

    def _live(self):
        if not self._handle:
            raise IsolithError("the map is closed")
        return self._handle

    def contour(self, levels):
        """Contours at the given ascending levels (see round_levels and the others)."""
        given, count = _doubles(levels)
        _check(_lib().IsolithMapContour(self._live(), count, given))

    def counts(self):
        """(levels, polygons, isoline pieces) of the last contouring."""
        values = [_c_int(), _c_int(), _c_int()]
        _check(_lib().IsolithMapCounts(self._live(), *[ctypes.byref(v) for v in values]))
        return tuple(v.value for v in values)

    def draw(self, file, **options):
        """Draws the contoured map and writes it to file, PNG or JPEG by its extension.
        The options are contourmap's map options, with its defaults: width=900,
        height=700, ramp="viridis" (see ramps(), or "scale"), fill, lines, labels,
        legend (True), label_boxes, grid_lines (False), keep_aspect (True),
        label_suffix, legend_suffix (""), label_spacing=250, line_color (0x00BBGGRR,
        dark grey), line_width=1, line_opacity, fill_opacity (None: drawn directly),
        axes=("left", "bottom"), x_title, y_title, font_height (0: each part's own),
        background (an image file), background_ref (px1 py1 wx1 wy1 px2 py2 wx2 wy2),
        colors (band colours 0x00BBGGRR: one per band, else a ramp through them), center
        (where a diverging ramp has its middle, terrain its coast), legend_title,
        keep_clear (True: labels placed together, none over another or a line),
        label_decimals, legend_decimals (None: as many as the levels need),
        legend_level_labels (True), equal_boxes (None: for uneven levels),
        x_decimals, y_decimals (None: what the round ticks need) and label_halo
        (True: labels over a white halo round dark lines, a black one round light
        lines)."""
        suffix = Path(file).suffix.lower()
        if suffix not in (".png", ".jpg", ".jpeg"):
            raise ValueError(f"{file}: the picture name must end in .png, .jpg or .jpeg")
        style = _style(options)
        _check(_lib().IsolithMapDraw(self._live(), ctypes.byref(style), 0 if suffix == ".png" else 1,
                                     str(file).encode()))

    def band_regions(self, stop=None):
        """The band regions of the last contouring as (band, lower, upper, wkb), one
        valid MultiPolygon in little-endian WKB per band with area; every point of the
        data lies in exactly one. stop, a callable, is asked before each band and ends
        the work when it answers true."""
        callback = _STOP(lambda _: 1 if stop and stop() else 0)
        handle = self._live()
        count = _check(_lib().IsolithMapMakeBandRegions(handle, callback, None))
        regions = []
        for index in range(count):
            band, lower, upper = _c_int(), _c_double(), _c_double()
            refs = (ctypes.byref(band), ctypes.byref(lower), ctypes.byref(upper))
            size = _check(_lib().IsolithMapBandRegion(handle, index, *refs, None, 0))
            wkb = (ctypes.c_ubyte * size)()
            _check(_lib().IsolithMapBandRegion(handle, index, *refs, wkb, size))
            regions.append((band.value, lower.value, upper.value, bytes(wkb)))
        return regions

    def isolines(self):
        """The isoline pieces of the last contouring as (level, wkb), each a WKB
        LineString without repeated vertices; pieces of fewer than two are left out."""
        handle = self._live()
        pieces = []
        for index in range(self.counts()[2]):
            level = _c_double()
            size = _check(_lib().IsolithMapIsoline(handle, index, ctypes.byref(level), None, 0))
            if size == 0:
                continue
            wkb = (ctypes.c_ubyte * size)()
            _check(_lib().IsolithMapIsoline(handle, index, ctypes.byref(level), wkb, size))
            pieces.append((level.value, bytes(wkb)))
        return pieces

    def write_vector(self, path, driver=None, crs=None, elev="ELEV", elev_min="ELEV_MIN", elev_max="ELEV_MAX",
                     stop=None):
        """Writes the band regions and isoline pieces of the last contouring as GIS
        layers and returns the files written: path, with a layer "bands" (a MultiPolygon
        per band region, fields BAND, elev_min and elev_max) and a layer "isolines" (a
        LineString per piece, field elev); a format of one layer per file (GeoJSON,
        Shapefile, FlatGeobuf, CSV, ...) puts the isolines into isoline_file_name(path)
        instead. driver names a GDAL vector driver (None: by path's extension, see
        vector_format); crs is the coordinate system as WKT, "EPSG:n", a PROJ string or
        any other text GDAL takes but a file name or an address (None: none), x being
        the easting whatever its axis order. stop, a callable, is asked while the work
        goes on; when it answers true the write ends with Cancelled. The files appear
        only once complete: they are written into a private folder beside path and
        renamed into place, so a failure (IsolithError with GDAL's reason) or a stop
        leaves older files as they were."""
        path = os.fsdecode(os.fspath(path))
        _, one_layer = vector_format(path, driver)
        files = [path, isoline_file_name(path)] if one_layer else [path]
        options = _VectorOptions()
        _check(_lib().IsolithMapVectorOptionsInit(ctypes.byref(options), ctypes.sizeof(_VectorOptions)))
        options.driver = driver.encode() if driver else None
        options.crs = crs.encode("utf-8") if crs else None
        options.elev, options.elev_min, options.elev_max = (str(n).encode("utf-8") for n in (elev, elev_min, elev_max))
        stopped = []

        def asked(_):
            # An exception (Ctrl-C among them) cannot cross the core: it stops the
            # write and is raised once the core has returned.
            try:
                if stop is not None and stop():
                    stopped.append(None)
                    return 1
            except BaseException as error:
                stopped.append(error)
                return 1
            return 0

        callback = _STOP(asked)
        handle = self._live()

        def write(pending):
            if _lib().IsolithMapWriteVector(handle, _path_bytes(pending), ctypes.byref(options), callback, None) < 0:
                if stopped and stopped[0] is not None:
                    raise stopped[0]
                if stopped:
                    raise Cancelled(f"{path}: the vector output was stopped")
                _check(-1)

        write_then_rename(write, path)
        return files
