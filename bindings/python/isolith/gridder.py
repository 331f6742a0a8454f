"""Inverse-distance gridding of scattered samples (the sparsegrid library)."""

import ctypes
import math
import time
from dataclasses import dataclass
from typing import Any, Callable, Optional

from . import _arrays, _native
from ._singleton import LibraryObject, serialised
from .errors import Cancelled, IsolithError, check


@dataclass
class Grid:
    """A gridding result: values and sample counts as rows of columns (values[j][i]
    lies at (x[i], y[j])), in the node order that ContourEngine.set_grid takes.

    A node that no sample reached (count 0) is missing data and holds NaN, which
    ContourEngine.set_grid takes as a node without data; a node that valid excluded
    holds the missing_value given to interpolate(), or NaN when none was given."""

    x: Any
    y: Any
    values: Any
    counts: Any


class Gridder(LibraryObject):
    """The library's one gridder object. Use it as a context manager, or call close().

    Only one Gridder can be alive in a process: the library keeps a single object."""

    #: Samples that take part in a node's value unless interpolate() is told otherwise,
    #: as in the contourmap program: enough for a smooth surface without flattening
    #: every hill into the mean of the whole data set.
    NEAREST_POINTS = 12

    _load = staticmethod(_native.sparsegrid)
    _create = "InvDstCreate"
    _delete = "InvDstDelete"

    @serialised
    def interpolate(self, x, y, values, grid_x, grid_y, *, weights=None, valid=None, power=None,
                    search_radius=None, nearest_points=NEAREST_POINTS, tolerance=None, plateau=None,
                    missing_value=None, progress: Optional[Callable[[float], Any]] = None,
                    poll_interval=0.02) -> Grid:
        """Grids the samples (x, y, values, optional weights) onto the nodes grid_x by grid_y.

        The defaults are the contourmap program's: nearest_points=12, the nearest 12
        samples (or all when there are fewer) weigh in each node; nearest_points=None
        lets every sample weigh in every node (the library's own default, far slower on
        many samples). search_radius=None: the diagonal of the rectangle round the
        samples and the nodes together, which reaches every node. power (2),
        tolerance (0) and plateau (0) keep the library's defaults unless given.

        valid optionally holds one flag per node (rows of columns); nodes with flag 0 keep
        missing_value, or NaN without one. Nodes beyond the reach of every sample (count
        0, for example outside search_radius) hold NaN, not the library's 0.0. progress, if given, is called with the fraction done (0 to 1)
        while the run is under way; when it returns False the run is cancelled and
        Cancelled is raised; an exception it raises cancels the run too and is raised
        once the run has stopped. Closing the Gridder or calling interpolate from inside
        the callback raises IsolithError. Ctrl-C also cancels the run cleanly. Calls of
        several threads take turns: each run is done with its own samples, grid and
        parameters."""
        lib = self.lib
        self._refuse_while_running("interpolate")
        xs = _arrays.doubles(x, "x")
        n = xs.length
        ys = _arrays.doubles(y, "y", n)
        vs = _arrays.doubles(values, "values", n)
        gx = _arrays.doubles(grid_x, "grid_x")
        gy = _arrays.doubles(grid_y, "grid_y")
        nodes = gx.length * gy.length
        if nodes > _arrays.INT_MAX:
            raise ValueError("the grid has more nodes than the library can hold")
        if weights is None:
            result = lib.InvDstSetData(n, xs.pointer, ys.pointer, vs.pointer)
        else:
            ws = _arrays.doubles(weights, "weights", n)
            result = lib.InvDstSetDataWithWeights(n, xs.pointer, ys.pointer, vs.pointer, ws.pointer)
        check("sparsegrid", result, "storing the samples")
        if valid is None:
            result = lib.InvDstSetGrid(gx.length, gx.pointer, gy.length, gy.pointer)
        else:
            flags = _arrays.ints(valid, "valid", nodes)
            result = lib.InvDstSetGridEx(gx.length, gx.pointer, gy.length, gy.pointer, flags.pointer)
        check("sparsegrid", result, "storing the grid")
        if nearest_points is not None:
            nearest_points = min(int(nearest_points), n)
            if nearest_points < 1:
                raise ValueError(f"nearest_points must be at least 1, not {nearest_points}")
        if search_radius is None:
            search_radius = _covering_radius(xs.values(), ys.values(), gx.values(), gy.values())
        # The data and grid setters reset some of these, so all are set afterwards.
        parameters = (
            (power, float, lib.InvDstSetPower),
            (search_radius, float, lib.InvDstSetSearchRadius),
            (nearest_points, int, lib.InvDstSetNearestPoints),
            (tolerance, float, lib.InvDstSetTolerance),
            (plateau, float, lib.InvDstSetPlateauRadius),
            (missing_value, float, lib.InvDstSetMissingValue),
        )
        for value, kind, setter in parameters:
            if value is not None:
                setter(kind(value))
        # Until the results are read, the callback must not close the Gridder or start
        # another run: either would leave this call reading another object's results.
        self._running = True
        try:
            check("sparsegrid", lib.InvDstCalculateInThread(), "starting the run")
            self._wait(progress, poll_interval)
            out_values = _arrays.output_doubles(nodes)
            out_counts = (ctypes.c_int * max(nodes, 1))()
            check("sparsegrid", lib.InvDstGetValues(out_values), "reading the values")
            check("sparsegrid", lib.InvDstGetNumbers(out_counts), "reading the counts")
        finally:
            self._running = False
        counts = list(out_counts[:nodes])
        excluded = [False] * nodes if valid is None else [flag == 0 for flag in flags.values()]
        keep_missing = missing_value is not None
        missing = [count == 0 and not (keep_missing and out) for count, out in zip(counts, excluded)]
        rows, columns = gy.length, gx.length
        return Grid(gx.values(), gy.values(),
                    _arrays.reshape(_arrays.with_nan(_arrays.to_list(out_values, nodes), missing), rows, columns),
                    _arrays.reshape(counts, rows, columns))

    def _wait(self, progress, poll_interval):
        lib = self._lib
        try:
            while not lib.InvDstIsFinish():
                if progress is not None and progress(lib.InvDstGetCurrentProgress() / 1000.0) is False:
                    raise Cancelled("the gridding run was cancelled")
                time.sleep(poll_interval)
        except BaseException:
            # Cancelled, Ctrl-C or an exception of the callback: the worker is stopped
            # and waited for before the exception goes on, so the next run can start.
            lib.InvDstCancel()
            self._drain()
            raise
        if progress is not None:
            progress(1.0)

    _running = False

    def _refuse_while_running(self, what):
        if self._running:
            raise IsolithError(f"cannot {what} from inside the progress callback of a running interpolate")

    @serialised
    def close(self):
        """Deletes the library's gridder; refused from inside a running interpolate's
        progress callback. Another thread's close waits for the run to end, as the lock
        lets only the callback's own thread in while it runs."""
        self._refuse_while_running("close the Gridder")
        super().close()

    def _drain(self):
        while not self._lib.InvDstIsFinish():
            time.sleep(0.001)


def _covering_radius(x, y, grid_x, grid_y):
    """The diagonal of the rectangle round the samples and the nodes: the library's own
    radius (the samples' diagonal) leaves nodes beyond the samples' extent unreached."""
    xs = _arrays.extent(x) + _arrays.extent(grid_x)
    ys = _arrays.extent(y) + _arrays.extent(grid_y)
    return math.hypot(max(xs) - min(xs), max(ys) - min(ys))
