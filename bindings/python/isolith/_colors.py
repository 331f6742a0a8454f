"""Colours as matplotlib takes them, and the colour ramps of the map-making core (those
of the contourmap program), as the library's colour references (0x00BBGGRR) with an
alpha of 0 to 1."""

import math
import re

from . import _mapcore

try:
    import matplotlib.colors as _mpl_colors
except ImportError:  # names beyond the basic ones and colormaps need matplotlib
    _mpl_colors = None

# Without matplotlib: the basic names of its single-letter and CSS forms.
_BASIC = {
    "black": (0, 0, 0), "k": (0, 0, 0), "white": (255, 255, 255), "w": (255, 255, 255),
    "red": (255, 0, 0), "r": (255, 0, 0), "green": (0, 128, 0), "g": (0, 128, 0), "blue": (0, 0, 255),
    "b": (0, 0, 255), "yellow": (255, 255, 0), "y": (255, 255, 0), "cyan": (0, 255, 255), "c": (0, 255, 255),
    "magenta": (255, 0, 255), "m": (255, 0, 255), "gray": (128, 128, 128), "grey": (128, 128, 128),
    "orange": (255, 165, 0), "purple": (128, 0, 128), "brown": (165, 42, 42),
}

_HEX = re.compile(r"#([0-9a-fA-F]{3,4}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})")


def rgba(color):
    """(red, green, blue, alpha): bytes 0-255 and alpha 0-1, from a name, '#rgb',
    '#rrggbb' or '#rrggbbaa', a tuple of 3 or 4 floats 0-1 (matplotlib's form), or a
    tuple of 3 ints 0-255. Raises ValueError for anything else."""
    if isinstance(color, str):
        return _from_text(color)
    try:
        parts = tuple(color)
    except TypeError:
        raise ValueError(f"{color!r} is not a colour") from None
    if len(parts) not in (3, 4):
        raise ValueError(f"a colour tuple has 3 or 4 parts, not {len(parts)}: {color!r}")
    if all(_is_int(p) for p in parts[:3]) and len(parts) == 3:
        for p in parts:
            if not 0 <= p <= 255:
                raise ValueError(f"colour component {p} is outside 0 ... 255")
        return int(parts[0]), int(parts[1]), int(parts[2]), 1.0
    values = [float(p) for p in parts]
    if not all(math.isfinite(v) and 0.0 <= v <= 1.0 for v in values):
        raise ValueError(f"colour parts given as floats lie between 0 and 1 (as matplotlib takes them): {color!r}; "
                         "give whole numbers 0 ... 255 as a tuple of ints")
    red, green, blue = (_byte(v) for v in values[:3])
    return red, green, blue, values[3] if len(values) == 4 else 1.0


def color_ref(color) -> int:
    """A colour as the library's colour value 0x00BBGGRR (any form rgba() takes)."""
    red, green, blue, _ = rgba(color)
    return red | (green << 8) | (blue << 16)


def ramp_names():
    """The names of the core's colour ramps, in contourmap's --help order."""
    return tuple(name for name, _ in _mapcore.ramps())


def band_colors(colors, count):
    """count colour references and their alphas for the bands: from a ramp name of our
    own (see ramp_names()), a matplotlib colormap name or object, or a sequence of
    count colours."""
    if isinstance(colors, str) and colors in ramp_names():
        return [(ref, 1.0) for ref in _mapcore.ramp_colors(colors, count)]
    if isinstance(colors, str) or _is_colormap(colors):
        cmap = _colormap(colors)
        samples = [cmap(k / (count - 1) if count > 1 else 0.0) for k in range(count)]
    else:
        samples = list(colors)
        if len(samples) != count:
            raise ValueError(f"{count} band colours expected, {len(samples)} given")
    result = []
    for sample in samples:
        red, green, blue, alpha = rgba(sample)
        result.append((red | (green << 8) | (blue << 16), alpha))
    return result


def _from_text(text):
    match = _HEX.fullmatch(text)
    if match:
        digits = match.group(1)
        if len(digits) <= 4:
            digits = "".join(d * 2 for d in digits)
        parts = [int(digits[i:i + 2], 16) for i in range(0, len(digits), 2)]
        return parts[0], parts[1], parts[2], parts[3] / 255.0 if len(parts) == 4 else 1.0
    if _mpl_colors is not None:
        try:
            return rgba(_mpl_colors.to_rgba(text))
        except ValueError:
            raise ValueError(f"{text!r} is not a colour matplotlib knows") from None
    if text.lower() in _BASIC:
        return (*_BASIC[text.lower()], 1.0)
    raise ValueError(f"{text!r} is not a colour: give '#rrggbb', a basic name, or install matplotlib for its names")


def _is_colormap(value):
    return _mpl_colors is not None and isinstance(value, _mpl_colors.Colormap)


def _colormap(value):
    if _is_colormap(value):
        return value
    if _mpl_colors is None:
        raise ValueError(f"{value!r} is not one of the ramps {', '.join(ramp_names())}; matplotlib's colormaps need "
                         "matplotlib installed")
    import matplotlib

    try:
        return matplotlib.colormaps[value]
    except KeyError:
        raise ValueError(f"{value!r} is neither one of the ramps {', '.join(ramp_names())} nor a matplotlib "
                         "colormap") from None


def _is_int(value):
    return isinstance(value, int) or type(value).__name__.startswith(("int", "uint"))


def _byte(value):
    return int(math.floor(value * 255.0 + 0.5))
