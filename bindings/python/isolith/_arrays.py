"""Conversion of host sequences and NumPy arrays into C arrays, and back."""

import contextlib
import ctypes
import gc
import math

try:
    import numpy
except ImportError:  # the bindings work without NumPy, on plain sequences
    numpy = None

INT_MAX = 2**31 - 1


class CArray:
    """A contiguous C array that keeps its storage alive while it is passed on."""

    def __init__(self, ctype, values):
        self.ctype = ctype
        if numpy is not None and isinstance(values, numpy.ndarray):
            dtype = numpy.float64 if ctype is ctypes.c_double else numpy.int32
            self._keep = numpy.ascontiguousarray(values, dtype=dtype).ravel()
            self.length = int(self._keep.size)
            self.pointer = self._keep.ctypes.data_as(ctypes.POINTER(ctype))
        else:
            convert = float if ctype is ctypes.c_double else int
            items = [convert(v) for v in _flatten(values)]
            self.length = len(items)
            self._keep = (ctype * max(self.length, 1))(*items)
            self.pointer = ctypes.cast(self._keep, ctypes.POINTER(ctype))

    def values(self):
        if numpy is not None and isinstance(self._keep, numpy.ndarray):
            return self._keep
        return list(self._keep[: self.length])


def _flatten(values):
    """Rows of a nested sequence, one after the other (row-major order)."""
    for value in values:
        if isinstance(value, (list, tuple)) or (numpy is not None and isinstance(value, numpy.ndarray)):
            yield from _flatten(value)
        else:
            yield value


def doubles(values, name, length=None, minimum=1):
    array = CArray(ctypes.c_double, values)
    _check_length(array, name, length, minimum)
    return array


def ints(values, name, length=None):
    array = CArray(ctypes.c_int, values)
    _check_length(array, name, length, 1)
    return array


def _check_length(array, name, length, minimum):
    if length is not None and array.length != length:
        raise ValueError(f"{name} has {array.length} elements, {length} expected")
    if array.length < minimum:
        raise ValueError(f"{name} needs at least {minimum} element(s)")
    if array.length > INT_MAX:
        raise ValueError(f"{name} is too long for the library")


def require_finite(array, name):
    if any(not math.isfinite(v) for v in array.values()):
        raise ValueError(f"{name} holds a value that is not a finite number")


def output_doubles(count):
    return (ctypes.c_double * max(count, 1))()


def extent(values):
    """(smallest, largest) of the values of a CArray."""
    if numpy is not None and isinstance(values, numpy.ndarray):
        return float(values.min()), float(values.max())
    return min(values), max(values)


def output_column(ctype, count):
    """A buffer of count values for the library to fill, and what reads it back with
    column(): a NumPy array with NumPy (left unset, as the library writes every entry),
    else a ctypes array."""
    if numpy is not None:
        return numpy.empty(max(count, 1), dtype=numpy.float64 if ctype is ctypes.c_double else numpy.int32)
    return (ctype * max(count, 1))()


def pointer(buffer, ctype):
    """The address of an output_column buffer, as the library takes it."""
    if numpy is not None and isinstance(buffer, numpy.ndarray):
        return buffer.ctypes.data_as(ctypes.POINTER(ctype))
    return ctypes.cast(buffer, ctypes.POINTER(ctype))


def column(buffer, count):
    """The first count values of an output_column buffer: a NumPy view, else a list."""
    return buffer[:count]


def elementwise(test, *columns):
    """test over the columns element by element: on the whole NumPy arrays at once
    (so test uses comparisons, & and |, which also work on single values), else on
    each row of the lists."""
    if numpy is not None and isinstance(columns[0], numpy.ndarray):
        return test(*columns)
    return [test(*row) for row in zip(*columns)]


def indices(flags, where=True):
    """The indices of the flags equal to where."""
    if numpy is not None and isinstance(flags, numpy.ndarray):
        return numpy.flatnonzero(flags == where)
    return [i for i, flag in enumerate(flags) if bool(flag) == where]


def take(values, picks):
    """The values at the indices picks, in their order."""
    if numpy is not None and isinstance(values, numpy.ndarray):
        return values[picks]
    return [values[i] for i in picks]


def as_list(values):
    """Values of a NumPy array or a list as a list of Python numbers."""
    return values.tolist() if numpy is not None and isinstance(values, numpy.ndarray) else list(values)


@contextlib.contextmanager
def collector_paused():
    """Hundreds of thousands of new objects would start the cycle collector again and
    again over the growing list, which none of them can be part of a cycle of."""
    enabled = gc.isenabled()
    gc.disable()
    try:
        yield
    finally:
        if enabled:
            gc.enable()


def to_list(buffer, count):
    """A result array as NumPy array when NumPy is present, else as a list."""
    if numpy is not None:
        return numpy.ctypeslib.as_array(buffer)[:count].copy()
    return list(buffer[:count])


def with_nan(values, where):
    """The values with NaN wherever the flag of the same index is true."""
    if numpy is not None and isinstance(values, numpy.ndarray):
        values[numpy.asarray(where, dtype=bool)] = math.nan
        return values
    return [math.nan if flag else value for value, flag in zip(values, where)]


def reshape(values, rows, columns):
    if numpy is not None:
        return numpy.asarray(values).reshape(rows, columns)
    return [list(values[r * columns:(r + 1) * columns]) for r in range(rows)]
