"""What a calculation hands back: polygons, isoline pieces, the data outline and the
order in which a map paints them."""

from dataclasses import dataclass
from typing import Any, List, Optional


@dataclass
class Polygon:
    """A closed contour polygon: the band it bounds (0 below the first level, k between
    levels k-1 and k, n above the last; None for a hole of the data in
    Contours.painting), its level and its vertices (last = first)."""

    band: Optional[int]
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
    data area in the lowest band's colour first.

    painting is what a filled map paints, in order: the data area (band 0), the
    polygons of the levels and the holes of the data (band None), which are painted
    in the picture's background colour over whatever lies under them. An island of
    data inside a hole comes after its hole."""

    levels: List[float]
    polygons: List[Polygon]
    isolines: List[Isoline]
    outline: List[Polygon]
    painting: List[Polygon]
