"""Map pictures: filled bands, labelled contour lines, legend, axes and a background
image, drawn by the map-making core exactly as the contourmap program draws them, and
written to PNG or JPEG."""

import os
import tempfile
from dataclasses import dataclass
from typing import Optional, Sequence, Tuple

from . import _colors, _mapcore
from ._pending import write_then_rename
from .results import Contours
from .errors import IsolithError

SIDES = ("left", "right", "top", "bottom")

# contourmap's line colour, a dark grey.
LINE_COLOR = (40, 40, 40)

color_ref = _colors.color_ref


def __getattr__(name):
    # RAMPS, the names of the core's colour ramps, asks the core when first read.
    if name == "RAMPS":
        return _colors.ramp_names()
    raise AttributeError(f"module {__name__!r} has no attribute {name!r}")


@dataclass
class _Bands:
    contours: Contours
    ramp: Optional[str]
    colors: Optional[list]
    opacity: float
    center: Optional[float]


@dataclass
class _Lines:
    contours: Contours
    color: int
    width: int
    labels: bool
    suffix: str
    boxed: bool
    opacity: float
    label_spacing: int
    keep_clear: bool
    halo: bool


def level_decimals(levels: Sequence[float]) -> int:
    """The fewest decimals, 0 to 15, that write every level exactly (to a millionth of
    the last place): 0 for levels 100, 200, ...; 3 for 1000.001, 1000.002, ...; 1 for
    10760000.1, 10760000.2, ...; 7 for 1e-7, 2e-7, ... The labels and the legend of
    contourmap's maps take the same."""
    return _mapcore.level_decimals(levels)


def levels_are_even(levels: Sequence[float]) -> bool:
    """True when the levels are equally spaced (to a millionth of their span)."""
    return _mapcore.levels_are_even(levels)


class Map:
    """A map picture of width by height pixels (default 900 by 700) over the world
    rectangle limits (x min, y min, x max, y max; None, the default: the extent of the
    grid the contours were traced on). Collects what the picture shows; save() draws it
    all, and a Jupyter notebook shows it.

    The picture is contourmap's: the same contours and options give the same pixels.
    Its defaults are contourmap's too: keep_aspect (True) gives one world unit as many
    pixels across as up, a margin of 16 pixels runs round the picture, axis ticks
    fall on round numbers, and texts are font_height pixels high (None: each part's
    own, grown and shrunk with the picture's shorter side). What contourmap cannot
    draw is refused with ValueError: bands and lines of two different Contours, two
    axes of one direction (left and right, top and bottom) with different titles or
    decimals, grid lines on some axes only.

    Built by ContourEngine.map(); save() draws on the engine's working object while it
    holds the engine's lock, so one picture at a time is drawn, and the engine's grid
    and results stay as they were."""

    __slots__ = ("_engine", "_width", "_height", "_limits", "_keep_aspect", "_font_height", "_bands", "_lines",
                 "_legend", "_axes", "_background", "_label_decimals")

    def __init__(self, engine, width: int = 900, height: int = 700, limits: Optional[Sequence[float]] = None,
                 keep_aspect: bool = True, font_height: Optional[int] = None):
        if not (1 <= int(width) <= 20000 and 1 <= int(height) <= 20000):
            raise ValueError("the picture size must lie between 1 and 20000 pixels each way")
        if limits is not None:
            limits = tuple(float(v) for v in limits)
            if len(limits) != 4 or not (limits[0] < limits[2] and limits[1] < limits[3]):
                raise ValueError("limits are x min, y min, x max, y max, each minimum below its maximum")
        if font_height is not None and not 1 <= int(font_height) <= 1000:
            raise ValueError(f"font_height must lie between 1 and 1000 pixels, not {font_height}")
        self._engine, self._width, self._height, self._limits = engine, int(width), int(height), limits
        self._keep_aspect = bool(keep_aspect)
        self._font_height = None if font_height is None else int(font_height)
        self._bands = self._lines = self._legend = self._background = self._label_decimals = None
        self._axes = {}

    width = property(lambda self: self._width, doc="The picture's width in pixels.")
    height = property(lambda self: self._height, doc="The picture's height in pixels.")
    limits = property(lambda self: self._limits, doc="The world rectangle shown, or None for the grid's extent.")

    def bands(self, contours: Contours, colors="viridis", opacity: Optional[float] = None,
              center: Optional[float] = None):
        """Fills every band in its colour (levels + 1 bands), holes of the data left
        unpainted: the picture's white, or the background image under them.

        colors: one of our ramps (RAMPS: "viridis", the default, "magma", "cividis",
        "terrain", "bluered", "gray"), sampled as contourmap's --ramp samples it; a
        matplotlib colormap name or object (with matplotlib installed); or one colour
        per band in any form matplotlib takes (names, "#rrggbb", floats 0-1, RGBA
        tuples) or as (red, green, blue) ints 0-255. center: for our ramps, where
        bluered has its middle and terrain its coast (None: terrain turns at 0 when the
        values cross it); contourmap's --center. opacity: 0 (invisible) to 1 (opaque)
        for all bands together; None takes the colours' common alpha, 1 for colours
        without one."""
        count = len(contours.levels) + 1
        if isinstance(colors, str) and colors in _colors.ramp_names():
            ramp, refs, alphas = colors, None, {1.0}
        else:
            if center is not None:
                raise ValueError(f"center applies to the ramps {', '.join(_colors.ramp_names())} only")
            given = _colors.band_colors(colors, count)
            ramp, refs, alphas = None, [ref for ref, _ in given], {alpha for _, alpha in given}
        if opacity is None and len(alphas) > 1:
            raise ValueError("the band colours have different alphas; the bands are blended at one opacity: "
                             "give opacity")
        self._bands = _Bands(contours, ramp, refs, _opacity(opacity, alphas.pop()),
                             None if center is None else float(center))
        return self

    def lines(self, contours: Contours, color=LINE_COLOR, width: int = 1, labels: bool = True, suffix: str = "",
              boxed: bool = False, opacity: Optional[float] = None, label_spacing: int = 250,
              keep_clear: bool = True, halo: bool = True):
        """Draws every isoline piece in one colour: color, in any form bands() takes for
        one colour (default LINE_COLOR, contourmap's dark grey).

        width: pen width in pixels (default 1; 0 draws as 1). labels: the level on each
        line, with the decimals the levels need (see label_decimals()) and the suffix
        (at most 31 bytes); keep_clear (the default): the labels of all lines are
        placed together, so that none overlaps another, leaves the plot or crosses
        another line, and one that does not fit moves along its line or is left out
        (False: each line labelled on its own, as the library's plain drawing does);
        boxed: labels on a filled box. halo (the default): each label over a halo, white
        round dark lines and black round light ones, so that it reads on any band
        (boxed labels get none). opacity: 0 to 1 for all lines together; None takes the
        colour's alpha. label_spacing: pixels between labels along a line, 20 to 10000
        (default 250, contourmap's)."""
        red, green, blue, alpha = _colors.rgba(color)
        if not 20 <= int(label_spacing) <= 10000:
            raise ValueError(f"label_spacing must lie between 20 and 10000 pixels, not {label_spacing}")
        if int(width) < 0:
            raise ValueError(f"the line width must not be negative, not {width}")
        self._lines = _Lines(contours, red | (green << 8) | (blue << 16), max(int(width), 1), bool(labels),
                             _text(suffix, 31, "suffix"), bool(boxed), _opacity(opacity, alpha), int(label_spacing),
                             bool(keep_clear), bool(halo))
        return self

    def label_decimals(self, decimals: Optional[int]):
        """Sets the decimals of the contour labels' numbers, 0 to 15, instead of those
        the levels need; None (the default) goes back to those. Raises ValueError
        outside that range."""
        self._label_decimals = _decimals(decimals, "label")
        return self

    def legend(self, decimals: Optional[int] = None, suffix: str = "", title: str = "",
               level_labels: bool = True, equal_boxes: Optional[bool] = None):
        """Shows the band colours with their level values right of the plot (needs
        bands()): decimals of the numbers, 0 to 15 (None: those the levels need, as the
        contour labels take) and a suffix (at most 31 bytes). title: a text above the
        legend, the units for example (at most 255 bytes). level_labels (default True):
        number every level that has room, the data's extremes only where room is left
        (False: the extremes first, as the library's plain legend does). equal_boxes:
        boxes of one height whatever their values span; None (the default) turns them
        on for unevenly spaced levels."""
        self._legend = {"decimals": _decimals(decimals, "legend"), "suffix": _text(suffix, 31, "suffix"),
                        "title": _text(title, 255, "title"), "level_labels": bool(level_labels),
                        "equal_boxes": None if equal_boxes is None else bool(equal_boxes)}
        return self

    def axis(self, side: str, title: str = "", decimals: Optional[int] = None, grid_lines: bool = False):
        """Adds an axis with round tick numbers on one side ("left", "right", "top" or
        "bottom"), in the order of the calls, with an optional title (default none),
        the decimals of its numbers, 0 to 15 (None, the default: those the ticks need)
        and grid_lines across the plot (default False). Axes of one direction share
        their title and decimals, and grid lines are drawn for all axes or none: save()
        refuses others with ValueError."""
        if side not in SIDES:
            raise ValueError(f"side must be one of {', '.join(SIDES)}")
        self._axes[side] = {"title": str(title), "decimals": _decimals(decimals, "axis"),
                            "grid_lines": bool(grid_lines)}
        return self

    def background(self, path: str, pixel1: Optional[Tuple[int, int]] = None,
                   pixel2: Optional[Tuple[int, int]] = None, world1: Optional[Tuple[float, float]] = None,
                   world2: Optional[Tuple[float, float]] = None):
        """Draws a JPEG or PNG image under the map, pixel1 and pixel2 of the image lying at
        the world points world1 and world2 (contourmap's --background-ref); without
        them (the default) the image spans the map's limits."""
        points = (pixel1, pixel2, world1, world2)
        if any(p is None for p in points) and any(p is not None for p in points):
            raise ValueError("give pixel1, pixel2, world1 and world2 together, or none of them")
        reference = None
        if pixel1 is not None:
            reference = [float(v) for v in (*pixel1, *world1, *pixel2, *world2)]
            if len(reference) != 8:
                raise ValueError("each reference point is a pair of numbers")
        self._background = (os.fspath(path), reference)
        return self

    def _repr_png_(self):
        """The picture as PNG bytes, which a Jupyter notebook shows."""
        with tempfile.TemporaryDirectory() as folder:
            path = self.save(os.path.join(folder, "map.png"))
            with open(path, "rb") as file:
                return file.read()

    def save(self, path: str):
        """Draws the picture and writes it as PNG or JPEG, chosen by the file's extension;
        returns the path. Raises ValueError for options the map cannot follow and
        IsolithError when the picture cannot be drawn or written."""
        path = os.fspath(path)
        extension = os.path.splitext(path)[1].lower()
        if extension not in (".png", ".jpg", ".jpeg"):
            raise ValueError("the file name must end in .png, .jpg or .jpeg")
        contours = self._contours()
        style = self._style(contours)
        polygons = contours.painting.columns() if self._bands else _NO_LINES
        isolines = contours.isolines.columns() if self._lines else _NO_LINES
        rect = self._limits or contours.extent
        with self._engine._lock:
            _ = self._engine.lib  # raises once the engine is closed: the map draws on its working object
            with _mapcore.CoreMap.from_contours(contours.levels, contours.value_range, rect, polygons,
                                                isolines) as core:
                write_then_rename(lambda pending: core.draw(pending, **style), path)
        return path

    def _contours(self):
        if self._bands is None and self._lines is None:
            raise ValueError("nothing to draw: give bands() or lines()")
        if self._bands and self._lines and self._bands.contours is not self._lines.contours:
            raise ValueError("bands and lines of one map come from the same Contours")
        if self._legend is not None and self._bands is None:
            raise ValueError("a legend needs bands()")
        contours = (self._bands or self._lines).contours
        levels = [float(v) for v in contours.levels]
        if any(low >= high for low, high in zip(levels, levels[1:])):
            raise ValueError("a map draws levels in ascending order without repeats: trace them with "
                             "contours(sorted(set(levels)))")
        if contours.value_range is None or (self._limits is None and contours.extent is None):
            raise ValueError("these contours do not know their grid; give contours from ContourEngine.contours()")
        return contours

    def _style(self, contours):
        """The core's style for what the map collected."""
        style = {"width": self._width, "height": self._height, "keep_aspect": self._keep_aspect,
                 "font_height": self._font_height or 0, "fill": self._bands is not None,
                 "lines": self._lines is not None, "legend": self._legend is not None,
                 "label_decimals": self._label_decimals}
        if self._bands:
            bands = self._bands
            style.update(fill_opacity=_direct(bands.opacity), center=bands.center)
            if bands.ramp:
                style["ramp"] = bands.ramp
            else:
                style["colors"] = bands.colors
        if self._lines:
            lines = self._lines
            style.update(line_color=lines.color, line_width=lines.width, labels=lines.labels,
                         label_suffix=lines.suffix, label_boxes=lines.boxed, line_opacity=_direct(lines.opacity),
                         label_spacing=lines.label_spacing, keep_clear=lines.keep_clear, label_halo=lines.halo)
        if self._legend:
            legend = self._legend
            style.update(legend_decimals=legend["decimals"], legend_suffix=legend["suffix"],
                         legend_title=legend["title"], legend_level_labels=legend["level_labels"],
                         equal_boxes=legend["equal_boxes"])
        style.update(self._axis_style())
        if self._background:
            image, reference = self._background
            style["background"] = image
            if reference:
                style["background_ref"] = reference
        return style

    def _axis_style(self):
        style = {"axes": list(self._axes)}
        if len({settings["grid_lines"] for settings in self._axes.values()}) > 1:
            raise ValueError("grid lines are drawn for all axes or for none")
        style["grid_lines"] = any(settings["grid_lines"] for settings in self._axes.values())
        for direction, sides in (("x", ("top", "bottom")), ("y", ("left", "right"))):
            given = [self._axes[side] for side in sides if side in self._axes]
            for name in ("title", "decimals"):
                values = {settings[name] for settings in given}
                if len(values) > 1:
                    raise ValueError(f"the {' and '.join(sides)} axes share one {name}")
                style[f"{direction}_{name}"] = values.pop() if values else None
            style[f"{direction}_title"] = style[f"{direction}_title"] or ""
        return style


# What a map that draws no bands (or no lines) hands the core for them.
_NO_LINES = ([0], [], None, [], [])


def _direct(opacity):
    """Opaque drawing goes straight onto the picture; only translucent drawing through
    the transparent layer."""
    return None if opacity >= 1.0 else opacity


def _opacity(opacity, alpha):
    value = alpha if opacity is None else float(opacity)
    if not 0.0 <= value <= 1.0:
        raise ValueError(f"opacity must lie between 0 and 1, not {opacity}")
    return value


def _decimals(decimals, name):
    if decimals is None:
        return None
    decimals = int(decimals)
    if not 0 <= decimals <= 15:
        raise ValueError(f"{name} decimals must lie between 0 and 15, not {decimals}")
    return decimals


def _text(value, limit, name):
    value = str(value)
    if len(value.encode()) > limit:
        raise ValueError(f"the {name} may have at most {limit} characters")
    return value
