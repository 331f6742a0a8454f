"""Map pictures: filled bands, labelled contour lines, legend, axes and a background
image, painted off-screen by the isolith library and written to PNG or JPEG."""

import os
import tempfile
from dataclasses import dataclass
from typing import Optional, Sequence, Tuple

from . import _arrays, _colors, _mapcore
from .results import Contours
from .errors import IsolithError, check

SIDES = ("left", "right", "top", "bottom")

# The last entry of the colour scale's table, beyond any band, holds the colour of a
# hole of the data while it is painted.
_SCRATCH_ENTRY = 1255
# The off-screen picture starts in white; a hole of the data is painted in it again.
_BACKGROUND = 0xFFFFFF

color_ref = _colors.color_ref


def __getattr__(name):
    # RAMPS, the names of the core's colour ramps, asks the core when first read.
    if name == "RAMPS":
        return _colors.ramp_names()
    raise AttributeError(f"module {__name__!r} has no attribute {name!r}")


@dataclass
class _Lines:
    contours: Contours
    color: int
    width: int
    labels: bool
    suffix: str
    boxed: bool
    opacity: Optional[float]
    label_spacing: Optional[int]
    keep_clear: bool


def level_decimals(levels: Sequence[float]) -> int:
    """The fewest decimals, 0 to 15, that write every level exactly (to a millionth of
    its value): 0 for levels 100, 200, ...; 3 for 1000.001, 1000.002, ...; 7 for 1e-7,
    2e-7, ... The labels and the legend of contourmap's maps take the same."""
    return _mapcore.level_decimals(levels)


def levels_are_even(levels: Sequence[float]) -> bool:
    """True when the levels are equally spaced (to a millionth of their span)."""
    return _mapcore.levels_are_even(levels)


class Map:
    """A map picture of width by height pixels over the world rectangle limits (x min,
    y min, x max, y max; None: the extent of what is drawn). Collects what the picture
    shows; save() paints it all in the right order, and a Jupyter notebook shows it.

    Built by ContourEngine.map(); it draws with the engine's working object, holding
    the engine's lock while it paints, so one picture at a time is painted."""

    __slots__ = ("_engine", "_width", "_height", "_limits", "_bands", "_lines", "_legend", "_axes",
                 "_background", "_label_decimals")

    def __init__(self, engine, width: int, height: int, limits: Optional[Sequence[float]] = None):
        if not (1 <= int(width) <= 20000 and 1 <= int(height) <= 20000):
            raise ValueError("the picture size must lie between 1 and 20000 pixels each way")
        self._engine, self._width, self._height, self._limits = engine, int(width), int(height), limits
        self._bands = self._lines = self._legend = self._background = self._label_decimals = None
        self._axes = {}

    width = property(lambda self: self._width, doc="The picture's width in pixels.")
    height = property(lambda self: self._height, doc="The picture's height in pixels.")
    limits = property(lambda self: self._limits, doc="The world rectangle shown, or None for the drawing's extent.")

    def bands(self, contours: Contours, colors="viridis", opacity: Optional[float] = None):
        """Fills every polygon in the colour of its band (levels + 1 bands).

        colors: one of our ramps (RAMPS: "viridis", the default, "magma", "cividis",
        "terrain", "bluered", "gray"), a matplotlib colormap name or object (with
        matplotlib installed), or one colour per band in any form matplotlib takes
        (names, "#rrggbb", floats 0-1, RGBA tuples) or as (red, green, blue) ints 0-255.
        opacity: 0 (invisible) to 1 (opaque) for all bands together; None takes the
        colours' common alpha, 1 for colours without one."""
        count = len(contours.levels) + 1
        if count > _SCRATCH_ENTRY:
            raise ValueError(f"at most {_SCRATCH_ENTRY} bands can be painted")
        colors = _colors.band_colors(colors, count)
        alphas = {alpha for _, alpha in colors}
        if opacity is None and len(alphas) > 1:
            raise ValueError("the band colours have different alphas; the bands are blended at one opacity: "
                             "give opacity")
        self._bands = (contours, [ref for ref, _ in colors], _opacity(opacity, alphas.pop()))
        return self

    def lines(self, contours: Contours, color="black", width: int = 0, labels: bool = True, suffix: str = "",
              boxed: bool = False, opacity: Optional[float] = None, label_spacing: Optional[int] = None,
              keep_clear: bool = True):
        """Draws every isoline piece in one colour (any form bands() takes for one colour).

        width: pen width in pixels (0: the thinnest). labels: the level on each line,
        with the decimals the level step needs (see label_decimals()) and the suffix
        (at most 31 bytes); keep_clear (the default): the labels of all lines are
        placed together, so that none overlaps another, leaves the plot or crosses
        another line, and one that does not fit moves along its line or is left out
        (False: each line labelled on its own, as the library's plain drawing does);
        boxed: labels on a filled box. opacity: 0 to 1 for all lines together; None
        takes the colour's alpha. label_spacing: pixels between labels along a line,
        20 to 10000 (None: the library's spacing)."""
        red, green, blue, alpha = _colors.rgba(color)
        if label_spacing is not None and not 20 <= int(label_spacing) <= 10000:
            raise ValueError(f"label_spacing must lie between 20 and 10000 pixels, not {label_spacing}")
        self._lines = _Lines(contours, red | (green << 8) | (blue << 16), int(width), labels,
                             _text(suffix, 31, "suffix"), boxed, _opacity(opacity, alpha),
                             None if label_spacing is None else int(label_spacing), bool(keep_clear))
        return self

    def label_decimals(self, decimals: int):
        """Sets the decimals of the contour labels' numbers, 0 to 15, instead of those
        the level step needs; None goes back to those. Raises ValueError outside that
        range."""
        if decimals is not None:
            decimals = int(decimals)
            if not 0 <= decimals <= 15:
                raise ValueError(f"label decimals must lie between 0 and 15, not {decimals}")
        self._label_decimals = decimals
        return self

    def legend(self, decimals: Optional[int] = None, suffix: str = "", title: str = "",
               level_labels: bool = True, equal_boxes: Optional[bool] = None):
        """Shows the band colours with their level values right of the plot (needs
        bands()): decimals of the numbers (None: those the level step needs, as the
        contour labels take) and a suffix (at most 31 bytes). title: a text above the
        legend, the units for example (at most 255 bytes). level_labels: number every
        level that has room, the data's extremes only where room is left (False: the
        extremes first, as the library's plain legend does). equal_boxes: boxes of one
        height whatever their values span; None turns them on for unevenly spaced
        levels."""
        self._legend = {"decimals": None if decimals is None else int(decimals),
                        "suffix": _text(suffix, 31, "suffix"), "title": _text(title, 255, "title"),
                        "level_labels": bool(level_labels), "equal_boxes": equal_boxes}
        return self

    def axis(self, side: str, title: str = "", decimals: Optional[int] = None, grid_lines: bool = False):
        """Adds an axis with tick numbers on one side ("left", "right", "top" or "bottom"),
        with an optional title, the decimals of its numbers (None: the library's
        choice) and grid lines across the plot."""
        if side not in SIDES:
            raise ValueError(f"side must be one of {', '.join(SIDES)}")
        self._axes[side] = {"title": title, "decimals": decimals, "grid_lines": grid_lines}
        return self

    def background(self, path: str, pixel1: Tuple[int, int], pixel2: Tuple[int, int],
                   world1: Tuple[float, float], world2: Tuple[float, float]):
        """Draws a JPEG or PNG image under the map, pixel1 and pixel2 of the image lying at
        the world points world1 and world2."""
        self._background = (os.fspath(path), pixel1, pixel2, world1, world2)
        return self

    def _repr_png_(self):
        """The picture as PNG bytes, which a Jupyter notebook shows."""
        with tempfile.TemporaryDirectory() as folder:
            path = self.save(os.path.join(folder, "map.png"))
            with open(path, "rb") as file:
                return file.read()

    def save(self, path: str):
        """Paints the picture and writes it as PNG or JPEG, chosen by the file's extension;
        returns the path."""
        path = os.fspath(path)
        extension = os.path.splitext(path)[1].lower()
        if extension not in (".png", ".jpg", ".jpeg"):
            raise ValueError("the file name must end in .png, .jpg or .jpeg")
        with self._engine._lock:
            return self._paint(path, extension)

    def _paint(self, path, extension):
        lib = self._engine.lib
        check("isolith", lib.ContourCanvasCreate(), "a canvas")
        check("isolith", lib.ContourCanvasSetSize(self._width, self._height), "the picture size")
        check("isolith", lib.ContourCanvasMemoryDraw(), "off-screen drawing")
        x_min, y_min, x_max, y_max = self._world_limits()
        check("isolith", lib.ContourCanvasSetLimits(x_min, y_min, x_max, y_max), "the limits")
        # Axes and legend reserve their margins first, so that everything painted after
        # them uses the final plot area.
        self._setup_axes(lib)
        if self._bands is not None:
            self._setup_colors(lib)
        self._draw_legend(lib)
        self._draw_background(lib)
        self._draw_bands(lib)
        self._draw_lines(lib)
        if self._axes:
            check("isolith", lib.ContourAxisSimpleDraw(), "drawing the axes")
        writer = lib.ContourCanvasWriteToPNG if extension == ".png" else lib.ContourCanvasWriteToJPG
        _write_then_rename(writer, path)
        return path

    def _world_limits(self):
        if self._limits is not None:
            values = [float(v) for v in self._limits]
            if len(values) != 4:
                raise ValueError("limits are x min, y min, x max, y max")
            return values
        if self._bands is None and self._lines is None:
            raise ValueError("give limits, or bands or lines to take them from")
        contours = (self._bands or (self._lines.contours,))[0]
        xs = [v for p in contours.polygons for v in p.x] + [v for p in contours.isolines for v in p.x]
        ys = [v for p in contours.polygons for v in p.y] + [v for p in contours.isolines for v in p.y]
        if not xs:
            raise ValueError("there is nothing to draw; give limits")
        return min(xs), min(ys), max(xs), max(ys)

    def _setup_axes(self, lib):
        for side, settings in self._axes.items():
            code = check("isolith", lib.ContourAxisAdd(side.encode()), f"the {side} axis")
            if settings["title"]:
                lib.ContourAxisSetTitle(code, settings["title"].encode())
            if settings["decimals"] is not None:
                lib.ContourAxisSetDecimalPlace(code, int(settings["decimals"]))
            lib.ContourAxisSetLongTick(code, 1 if settings["grid_lines"] else 0)
        if self._axes:
            check("isolith", lib.ContourAxisCalculate(), "the axis layout")

    def _setup_colors(self, lib):
        """The band colours go into the colour scale, whose boundaries are the levels, so
        that the legend shows exactly the bands that are painted."""
        contours, colors, _ = self._bands
        lib.ContourColorScaleCreate()  # -1 when it exists already: it is reused
        check("isolith", lib.ContourColorScaleSetColorCount(len(colors)), "the colour count")
        for index, color in enumerate(colors):
            lib.ContourColorScaleSetColor(index, color)
        levels = contours.levels
        lib.ContourColorScaleSetLimits(*self._legend_limits())
        for index, level in enumerate(levels, start=1):
            lib.ContourColorScaleSetColorValue(index, float(level))

    def _legend_limits(self):
        """The colour column's ends: the data's range, widened to the outer levels."""
        levels = self._bands[0].levels
        low, high = self._engine.grid_range()
        return min(low, min(levels)), max(high, max(levels))

    def _draw_legend(self, lib):
        if self._legend is None:
            return
        if self._bands is None:
            raise ValueError("a legend needs bands()")
        legend = self._legend
        levels = [float(v) for v in self._bands[0].levels]
        decimals = legend["decimals"]
        if decimals is None:
            decimals = level_decimals(levels)
        lib.ContourColorScaleSetDecimalPlace(decimals)
        if legend["suffix"]:
            lib.ContourColorScaleSetLabelSuffix(legend["suffix"].encode())
        equal = legend["equal_boxes"]
        if equal is None:
            equal = not levels_are_even(levels)
        check("isolith", lib.IsolithLegendSetLevelLabels(1 if legend["level_labels"] else 0), "the level labels")
        check("isolith", lib.IsolithLegendSetEqualBoxes(1 if equal else 0), "the equal boxes")
        check("isolith", lib.IsolithLegendSetTitle(legend["title"].encode()), "the legend title")
        check("isolith", lib.ContourColorScaleDraw(), "drawing the legend")

    def _draw_background(self, lib):
        if self._background is None:
            return
        path, (px1, py1), (px2, py2), (wx1, wy1), (wx2, wy2) = self._background
        if lib.ContourBitmapLoad(path.encode()) != 0:
            raise IsolithError(f"isolith could not load the image {path}")
        lib.ContourBitmapSetLocate(int(px1), int(py1), int(px2), int(py2), float(wx1), float(wy1), float(wx2),
                                   float(wy2))
        check("isolith", lib.ContourBitmapDraw(), "drawing the image")

    def _draw_bands(self, lib):
        if self._bands is None:
            return
        contours, _, opacity = self._bands
        layer = _Translucent(lib, opacity)
        lib.ContourColorScaleSetColor(_SCRATCH_ENTRY, _BACKGROUND)
        for polygon in contours.painting:
            self._fill(lib, polygon, _SCRATCH_ENTRY if polygon.band is None else polygon.band)
        layer.blend()

    @staticmethod
    def _fill(lib, polygon, color_index):
        xs = _arrays.doubles(polygon.x, "polygon x", minimum=0)
        ys = _arrays.doubles(polygon.y, "polygon y", xs.length, minimum=0)
        lib.ContourCanvasSetPolygonColorIndex(color_index)
        lib.ContourCanvasDrawPolygonContour(xs.length, xs.pointer, ys.pointer)

    def _draw_lines(self, lib):
        settings = self._lines
        if settings is None:
            return
        layer = _Translucent(lib, settings.opacity)
        lib.ContourCanvasSetLineColor(settings.color)
        lib.ContourCanvasSetTextColor(settings.color)
        lib.ContourCanvasSetLineWidth(settings.width)
        lib.ContourLabelSetTransparent(0 if settings.boxed else 1)
        decimals = self._label_decimals
        if decimals is None:
            decimals = level_decimals([float(v) for v in settings.contours.levels])
        check("isolith", lib.IsolithLabelSetDecimals(decimals), "the label decimals")
        if settings.suffix:
            lib.ContourCanvasSetLabelSuffix(settings.suffix.encode())
        if not settings.labels:
            lib.ContourCanvasSetLabelDistances(2**31 - 1, 2**31 - 1)
        elif settings.label_spacing is not None:
            lib.ContourCanvasSetLabelDistances(20, settings.label_spacing)
        check("isolith", lib.IsolithLabelSetKeepClear(1 if settings.keep_clear else 0), "keeping labels clear")
        pieces = settings.contours.isolines
        if pieces:
            # All pieces in one call, so that their labels are placed together.
            counts = _arrays.ints([len(piece.x) for piece in pieces], "piece sizes")
            xs = _arrays.doubles([v for piece in pieces for v in piece.x], "isoline x", minimum=0)
            ys = _arrays.doubles([v for piece in pieces for v in piece.y], "isoline y", xs.length, minimum=0)
            values = _arrays.doubles([piece.level for piece in pieces], "isoline levels", counts.length, minimum=0)
            check("isolith", lib.IsolithCanvasDrawContours(counts.length, counts.pointer, xs.pointer, ys.pointer,
                                                           values.pointer), "drawing the isolines")
        layer.blend()


class _Translucent:
    """What is drawn between its making and blend() goes through the library's
    transparent layer and is blended onto the picture at the opacity; at opacity 1 it
    is drawn directly."""

    __slots__ = ("_lib", "_alpha")

    def __init__(self, lib, opacity):
        self._lib = lib
        self._alpha = None if opacity >= 1.0 else int(round(opacity * 255.0))
        if self._alpha is not None and lib.ContourCreateTransparentLayer() <= 0:
            raise IsolithError("isolith refused a transparent layer")

    def blend(self):
        if self._alpha is not None:
            check("isolith", self._lib.ContourDrawTransparentLayer(self._alpha), "blending the layer")


def _opacity(opacity, alpha):
    value = alpha if opacity is None else float(opacity)
    if not 0.0 <= value <= 1.0:
        raise ValueError(f"opacity must lie between 0 and 1, not {opacity}")
    return value


def _text(value, limit, name):
    value = str(value)
    if len(value.encode()) > limit:
        raise ValueError(f"the {name} may have at most {limit} characters")
    return value


def _write_then_rename(writer, path):
    """Writes through writer into a private folder (mode 0700) beside path and renames
    the finished file into place, so that a failed write (a full disk) leaves any old
    file as it was and nobody can swap the pending file for a link."""
    folder = os.path.dirname(os.path.abspath(path))
    try:
        pending_folder = tempfile.mkdtemp(prefix=".pending-", dir=folder)
    except OSError as error:
        raise IsolithError(f"isolith could not write {path}: {error.strerror}") from None
    pending = os.path.join(pending_folder, os.path.basename(path))
    try:
        if writer(os.fsencode(pending)) != 0:
            raise IsolithError(f"isolith could not write {path}")
        os.replace(pending, path)
    finally:
        if os.path.exists(pending):
            os.remove(pending)
        os.rmdir(pending_folder)
