"""Colours as matplotlib takes them, and the colour ramps of the contourmap program, as
the library's colour references (0x00BBGGRR) with an alpha of 0 to 1."""

import math
import re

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

# The contourmap program's ramps (anchors 0xRRGGBB), sampled at equal distances in OKLab.
RAMPS = {
    "viridis": (0x440154, 0x472c7a, 0x3b518b, 0x2c718e, 0x21908d, 0x27ad81, 0x5cc863, 0xaadc32, 0xfde725),
    "magma": (0x000004, 0x1c1044, 0x4f127b, 0x812581, 0xb5367a, 0xe55964, 0xfb8761, 0xfec287, 0xfcfdbf),
    "cividis": (0x00224e, 0x35456c, 0x666970, 0x948e77, 0xc8b866, 0xfee838),
    "terrain": (0x1d4f36, 0x3f7f4a, 0x8eae5a, 0xcdbf7a, 0xdcc3a6, 0xe8e2d8),
    "bluered": (0x3b4cc0, 0xdddddd, 0xb40426),
    "gray": (0x202020, 0xf0f0f0),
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


def band_colors(colors, count):
    """count colour references and their alphas for the bands: from a ramp name of our
    own (see RAMPS), a matplotlib colormap name or object, or a sequence of count
    colours."""
    if isinstance(colors, str) and colors in RAMPS:
        return [(ref, 1.0) for ref in sample_ramp(RAMPS[colors], count)]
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


def sample_ramp(anchors, count):
    """count colour references from the first anchor to the last at equal perceptual
    distances along the anchors' path through OKLab."""
    points = [_hex_to_lab(anchor) for anchor in anchors]
    along = [0.0]
    for a, b in zip(points, points[1:]):
        along.append(along[-1] + math.dist(a, b))
    result = []
    for k in range(count):
        target = along[-1] * k / (count - 1) if count > 1 else 0.0
        i = 1
        while i + 1 < len(points) and along[i] < target:
            i += 1
        length = along[i] - along[i - 1]
        t = min(max((target - along[i - 1]) / length, 0.0), 1.0) if length > 0.0 else 0.0
        lab = [points[i - 1][c] + t * (points[i][c] - points[i - 1][c]) for c in range(3)]
        red, green, blue = (_linear_to_byte(v) for v in _lab_to_linear(lab))
        result.append(red | (green << 8) | (blue << 16))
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
        raise ValueError(f"{value!r} is not one of the ramps {', '.join(RAMPS)}; matplotlib's colormaps need "
                         "matplotlib installed")
    import matplotlib

    try:
        return matplotlib.colormaps[value]
    except KeyError:
        raise ValueError(f"{value!r} is neither one of the ramps {', '.join(RAMPS)} nor a matplotlib "
                         "colormap") from None


def _is_int(value):
    return isinstance(value, int) or type(value).__name__.startswith(("int", "uint"))


def _byte(value):
    return int(math.floor(value * 255.0 + 0.5))


def _to_linear(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def _linear_to_byte(linear):
    c = min(max(linear, 0.0), 1.0)
    c = 12.92 * c if c <= 0.0031308 else 1.055 * c ** (1.0 / 2.4) - 0.055
    return int(_round_half_away(min(max(c, 0.0), 1.0) * 255.0))


def _round_half_away(value):
    return math.floor(value + 0.5) if value >= 0 else -math.floor(-value + 0.5)


def _hex_to_lab(rgb):
    r, g, b = (_to_linear(((rgb >> shift) & 0xFF) / 255.0) for shift in (16, 8, 0))
    lms = [0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b,
           0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b,
           0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b]
    l, m, s = (math.copysign(abs(v) ** (1.0 / 3.0), v) for v in lms)
    return (0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s)


def _lab_to_linear(lab):
    l = lab[0] + 0.3963377774 * lab[1] + 0.2158037573 * lab[2]
    m = lab[0] - 0.1055613458 * lab[1] - 0.0638541728 * lab[2]
    s = lab[0] - 0.0894841775 * lab[1] - 1.2914855480 * lab[2]
    l, m, s = l ** 3, m ** 3, s ** 3
    return (4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s)
