"""A host's grid as ContourEngine.set_grid takes it, in matplotlib's contour(x, y, z)
habits, turned into the library's node axes, values and validity flags."""

import math

from . import _arrays
from ._arrays import numpy


class GridInput:
    """The checked grid: x and y node positions, the values (X index fastest) and one
    flag per node, or flags None when every node holds data."""

    __slots__ = ("x", "y", "z", "flags")

    def __init__(self, x, y, z, flags):
        self.x, self.y, self.z, self.flags = x, y, z, flags


def grid_input(x, y, z, valid=None) -> GridInput:
    """Checks the shapes and collects the nodes without data: masked entries of a NumPy
    masked array, NaN and infinite values, and nodes whose valid flag is not positive."""
    if numpy is not None:
        return _from_numpy(x, y, z, valid)
    return _from_sequences(x, y, z, valid)


def _from_numpy(x, y, z, valid):
    mask = numpy.ma.getmaskarray(z) if numpy.ma.isMaskedArray(z) else None
    try:
        values = numpy.asarray(numpy.ma.getdata(z) if mask is not None else z, dtype=float)
    except ValueError:
        raise ValueError("the rows of z differ in length, or z holds something other than numbers; expected "
                         "(len(y), len(x)) rows of columns") from None
    x, y = _axes(numpy.asarray(x, dtype=float), numpy.asarray(y, dtype=float), values.shape)
    nx, ny = x.size, y.size
    if values.ndim == 1 and values.size == nx * ny:  # flat, X index fastest
        values = values.reshape(ny, nx)
        mask = None if mask is None else mask.reshape(ny, nx)
    _check_shape(values.shape, nx, ny, "z")
    has_data = numpy.isfinite(values)
    if mask is not None:
        has_data &= ~mask
    if valid is not None:
        flags = numpy.asarray(valid)
        if flags.size == nx * ny and flags.ndim == 1:
            flags = flags.reshape(ny, nx)
        _check_shape(flags.shape, nx, ny, "valid")
        has_data &= flags > 0
    xs, ys = _arrays.doubles(x, "x"), _arrays.doubles(y, "y")
    if has_data.all():
        return GridInput(xs, ys, _arrays.doubles(values, "z", nx * ny), None)
    # A node without data keeps a finite value: the library reads only its flag.
    values = numpy.where(has_data, values, 0.0)
    return GridInput(xs, ys, _arrays.doubles(values, "z", nx * ny), _arrays.ints(has_data.astype(numpy.int32), "valid"))


def _axes(x, y, shape):
    """The node positions of 1-D x and y, or of 2-D X, Y as numpy.meshgrid(x, y) makes
    them (every row of X the same, every column of Y the same)."""
    if x.ndim == 1 and y.ndim == 1:
        return x, y
    if x.ndim != 2 or y.ndim != 2:
        raise ValueError(f"x and y must both be 1-D, or both 2-D as numpy.meshgrid(x, y) makes them; "
                         f"they have {x.ndim} and {y.ndim} dimensions")
    if x.shape != y.shape or x.shape != tuple(shape):
        raise ValueError(f"2-D X and Y must have the shape of z, {tuple(shape)}; they have {x.shape} and {y.shape}")
    rows_same = (x == x[:1, :]).all() and (y == y[:, :1]).all()
    if rows_same:
        return x[0, :], y[:, 0]
    if (x == x[:, :1]).all() and (y == y[:1, :]).all():
        raise ValueError("X and Y vary along the wrong axes, as numpy.meshgrid(x, y, indexing='ij') makes them; "
                         "use the default indexing='xy' with z of shape (len(y), len(x)), or pass X.T, Y.T, z.T")
    raise ValueError("2-D X and Y are not a rectangular grid: every row of X and every column of Y must be "
                     "constant, as numpy.meshgrid(x, y) makes them")


def _check_shape(shape, nx, ny, name):
    shape = tuple(shape)
    if shape == (ny, nx):
        return
    expected = f"(len(y), len(x)) = ({ny}, {nx})"
    if shape == (nx, ny):
        raise ValueError(f"{name} has shape {shape}, the transpose of the expected {expected}: "
                         f"pass {name}.T, or check that x and y are not swapped")
    given = f"{shape[0]} values" if len(shape) == 1 else f"shape {shape}"
    raise ValueError(f"{name} has {given}; expected {expected} rows of columns or {nx * ny} values, X index fastest")


def _from_sequences(x, y, z, valid):
    xs, ys = _arrays.doubles(x, "x"), _arrays.doubles(y, "y")
    nx, ny = xs.length, ys.length
    values = _rows(z, nx, ny, "z", float)
    has_data = [math.isfinite(v) for v in values]
    if valid is not None:
        has_data = [d and f > 0 for d, f in zip(has_data, _rows(valid, nx, ny, "valid", int))]
    if all(has_data):
        return GridInput(xs, ys, _arrays.doubles(values, "z"), None)
    values = [v if d else 0.0 for v, d in zip(values, has_data)]
    return GridInput(xs, ys, _arrays.doubles(values, "z"), _arrays.ints([int(d) for d in has_data], "valid"))


def _rows(values, nx, ny, name, kind):
    """Rows of columns (or a flat sequence, X index fastest) as one flat list."""
    values = list(values)
    if values and all(isinstance(row, (list, tuple)) for row in values):
        shape = (len(values), len(values[0]))
        if any(len(row) != shape[1] for row in values):
            raise ValueError(f"the rows of {name} differ in length; expected (len(y), len(x)) = ({ny}, {nx})")
        _check_shape(shape, nx, ny, name)
        return [kind(v) for row in values for v in row]
    if len(values) != nx * ny:
        _check_shape((len(values),), nx, ny, name)
    return [kind(v) for v in values]
