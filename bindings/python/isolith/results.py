"""What a calculation hands back: polygons, isoline pieces and the data outline."""

from dataclasses import dataclass
from typing import Any, List


@dataclass
class Polygon:
    """A closed contour polygon: the band it bounds (0 below the first level, k between
    levels k-1 and k, n above the last), its level and its vertices (last = first)."""

    band: int
    level: float
    x: Any
    y: Any


@dataclass
class Isoline:
    """One open or closed isoline piece of a level."""

    level: float
    x: Any
    y: Any


@dataclass
class Contours:
    """Polygons in painting order and isoline pieces level by level.

    outline holds the polygons of the data area itself (band 1) and of the holes in it
    where nodes hold no data (band 0). Regions below the first level that touch the
    edge of the data belong to no polygon of the levels, so a filled map paints the
    outline in the lowest band's colour first."""

    levels: List[float]
    polygons: List[Polygon]
    isolines: List[Isoline]
    outline: List[Polygon]
