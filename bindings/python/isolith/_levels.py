"""Round levels from a count (through the map-making core) or an interval, by the rule
of the contourmap program: multiples of a round step (1, 2, 2.5 or 5 times a power of
ten) strictly inside the data's range, written with as few digits as the step needs."""

import math

# The colour scale holds one colour per band, so a map has fewer levels than this.
MAX_LEVELS = 1000


def round_levels(minimum: float, maximum: float, count: int):
    """Levels at multiples of a round step strictly between minimum and maximum: count
    of them where a round step gives that many, else as near count as one gives. A
    range without such a multiple gets its middle; a flat one (its width within
    rounding noise of its values) its minimum, which leaves one band. The map-making
    core decides, as it does for contourmap's --count."""
    from . import _mapcore
    return _mapcore.round_levels(minimum, maximum, count)


def interval_levels(minimum: float, maximum: float, interval: float):
    """Every multiple of interval strictly between minimum and maximum, with the same
    fallbacks as round_levels(). Raises ValueError for an interval that is not positive
    or that gives more than MAX_LEVELS levels."""
    if not interval > 0.0:
        raise ValueError("the interval must be positive")
    _require_finite_range(minimum, maximum)
    if _is_flat(minimum, maximum):
        return [minimum]
    count = (maximum - minimum) / interval
    if count > MAX_LEVELS:
        raise ValueError(f"the interval {interval:g} gives about {int(count)} levels; at most {MAX_LEVELS} are allowed")
    return _multiples_inside(minimum, maximum, interval)


def decimals_for(levels) -> int:
    """Decimal places (0 to 6) that show every level without rounding."""
    for places in range(6):
        scale = 10.0 ** places
        if all(abs(v * scale - round(v * scale)) <= 1e-6 * max(1.0, abs(v * scale)) for v in levels):
            return places
    return 6


def _snap(value, step):
    """k * step with as few digits as the step needs, so that 0.1 * 3 is the 0.3 the
    legend shows."""
    places = min(max(int(-math.floor(math.log10(step))) + 2, 0), 15)
    scale = 10.0 ** places
    return _round_half_away(value * scale) / scale + 0.0  # + 0.0 turns -0 into 0


def _round_half_away(value):
    return math.floor(value + 0.5) if value >= 0 else -math.floor(-value + 0.5)


def _is_flat(minimum, maximum):
    return not (maximum - minimum > 1e-9 * max(abs(minimum), abs(maximum)))


def _multiples_inside(minimum, maximum, step):
    first = math.floor(minimum / step) + 1.0
    count = min(math.ceil(maximum / step) - first + 1.0, MAX_LEVELS + 1.0)
    levels = [level for level in (_snap((first + i) * step, step) for i in range(max(int(count), 0)))
              if minimum < level < maximum]
    return levels or [0.5 * (minimum + maximum)]


def _require_finite_range(minimum, maximum):
    if not math.isfinite(maximum - minimum):
        raise ValueError(f"the values range from {minimum:g} to {maximum:g}, wider than levels can be chosen for; "
                         "give a list of levels")
