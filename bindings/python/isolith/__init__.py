"""Python bindings of the isolith and sparsegrid libraries.

    from isolith import Gridder, ContourEngine

    with Gridder() as gridder:
        grid = gridder.interpolate(x, y, values, grid_x, grid_y)
    with ContourEngine() as engine:
        engine.set_grid(grid.x, grid.y, grid.values)
        contours = engine.contours(10)          # about 10 round levels, or a list, or interval=...
        engine.map(800, 600).bands(contours, "viridis").lines(contours).legend().save("map.png")

Each library keeps one working object per process, so at most one Gridder and one
ContourEngine can be alive at a time; a second raises SingletonError.
"""

from .contours import ContourEngine
from .errors import Cancelled, IsolithError, SingletonError
from .gridder import Grid, Gridder
from .map import Map, color_ref
from .results import Contours, Isoline, Polygon

__all__ = [
    "Cancelled", "ContourEngine", "Contours", "Grid", "Gridder", "Isoline", "IsolithError", "Map", "Polygon",
    "RAMPS", "SingletonError", "color_ref",
]


def __getattr__(name):
    # The ramps' names come from the map-making core, which is loaded only when used.
    if name == "RAMPS":
        from . import map as _map
        return _map.RAMPS
    raise AttributeError(f"module {__name__!r} has no attribute {name!r}")
