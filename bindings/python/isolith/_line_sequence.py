"""Result lists that make a Polygon or Isoline only when one is read.

A calculation on a large noisy grid hands back hundreds of thousands of lines; making
an object for each costs more than the calculation itself, and most hosts read only a
few of them, or pass the shared vertex arrays on whole. Not safe to read from two
threads at once while its objects are first being made."""

from collections.abc import Sequence
import operator

from . import _arrays
from .results import Isoline, Polygon


class BulkCopy:
    """The columns of one bulk copy of a result list, shared read-only by the sequences
    made from it: starts (one offset per line and one more: line k has the vertices
    starts[k] to starts[k + 1] - 1), levels, bands (None for isoline pieces), x and y
    (NumPy arrays with NumPy, else lists)."""

    __slots__ = ("starts", "levels", "bands", "x", "y")

    def __init__(self, starts, levels, bands, x, y):
        self.starts, self.levels, self.bands, self.x, self.y = starts, levels, bands, x, y

    def __len__(self):
        return len(self.levels)


class LineSequence(Sequence):
    """A read-only list of Polygon (or Isoline) objects over a BulkCopy: the lines picks
    (indices into the copy, None for all of them in order). A polygon's band is its
    copied band less shift, and None for a copied band 0 when holes is set.

    Each line's object is made at its first reading and kept, so reading it again
    gives the same object. It compares equal to a list, or another LineSequence, of
    equal items, as a list does."""

    __slots__ = ("_copy", "_picks", "_shift", "_holes", "_items", "_complete")
    __hash__ = None

    def __init__(self, copy, picks=None, shift=0, holes=False):
        self._copy, self._picks, self._shift, self._holes = copy, picks, shift, holes
        self._items, self._complete = None, False

    def __len__(self):
        return len(self._copy) if self._picks is None else len(self._picks)

    def __getitem__(self, index):
        if isinstance(index, slice):
            return [self[i] for i in range(*index.indices(len(self)))]
        i = operator.index(index)
        count = len(self)
        if i < 0:
            i += count
        if not 0 <= i < count:
            raise IndexError("line index out of range")
        if self._items is None:
            self._items = [None] * count
        item = self._items[i]
        if item is None:
            item = self._items[i] = self._make(i if self._picks is None else int(self._picks[i]))
        return item

    def __iter__(self):
        return iter(self._all())

    def __eq__(self, other):
        if isinstance(other, LineSequence):
            return self._all() == other._all()
        if isinstance(other, list):
            return self._all() == other
        return NotImplemented

    def __repr__(self):
        return repr(self._all())

    def columns(self):
        """The lines as one compact copy, as the map-making core takes them: (offsets,
        levels, bands, x, y), line k having the vertices offsets[k] to offsets[k + 1] - 1;
        bands shifted as the polygons' are, a hole as -1, and None for isoline pieces.
        NumPy arrays with NumPy (vertices gathered without a loop over them), else lists."""
        copy = self._copy
        bands = copy.bands
        if self._picks is None:
            offsets, levels, x, y = copy.starts, copy.levels, copy.x, copy.y
        elif _arrays.numpy is not None and isinstance(copy.x, _arrays.numpy.ndarray):
            offsets, levels, bands, x, y = self._gathered(_arrays.numpy)
        else:
            offsets, x, y = [0], [], []
            for line in self._picks:
                start, stop = copy.starts[line], copy.starts[line + 1]
                x.extend(copy.x[start:stop])
                y.extend(copy.y[start:stop])
                offsets.append(len(x))
            levels = [copy.levels[line] for line in self._picks]
            bands = None if bands is None else [bands[line] for line in self._picks]
        if bands is not None:
            bands = self._core_bands(bands)
        return offsets, levels, bands, x, y

    def _core_bands(self, bands):
        shift, holes = self._shift, self._holes
        if _arrays.numpy is not None and isinstance(bands, _arrays.numpy.ndarray):
            return _arrays.numpy.where(bands == 0, -1, bands - shift) if holes else bands - shift
        return [-1 if holes and band == 0 else band - shift for band in bands]

    def _gathered(self, numpy):
        copy = self._copy
        picks = numpy.asarray(self._picks, dtype=numpy.intp)
        first = copy.starts[picks]
        counts = copy.starts[picks + 1] - first
        offsets = numpy.zeros(len(picks) + 1, dtype=numpy.int32)
        numpy.cumsum(counts, out=offsets[1:])
        # Vertex i of the compact copy comes from first[k] + (i - offsets[k]) of its line k.
        index = numpy.repeat(first - offsets[:-1], counts) + numpy.arange(offsets[-1], dtype=numpy.intp)
        bands = None if copy.bands is None else copy.bands[picks]
        return offsets, copy.levels[picks], bands, copy.x[index], copy.y[index]

    def _band(self, band):
        return None if self._holes and band == 0 else band - self._shift

    def _make(self, line):
        copy = self._copy
        span = (int(copy.starts[line]), int(copy.starts[line + 1]))
        level = float(copy.levels[line])
        if copy.bands is None:
            return Isoline(level, copy.x, copy.y, span)
        return Polygon(self._band(int(copy.bands[line])), level, copy.x, copy.y, span)

    def _all(self):
        """Every item, made at once where reading one by one has not made it yet."""
        if self._complete:
            return self._items
        made = self._make_all()
        if self._items is not None:
            made = [old if old is not None else new for old, new in zip(self._items, made)]
        self._items, self._complete = made, True
        return made

    def _make_all(self):
        copy = self._copy
        columns = [copy.starts[:-1], copy.starts[1:], copy.levels]
        if copy.bands is not None:
            columns.append(copy.bands)
        if self._picks is not None:
            columns = [_arrays.take(column, self._picks) for column in columns]
        columns = [_arrays.as_list(column) for column in columns]
        x, y = copy.x, copy.y
        with _arrays.collector_paused():
            if copy.bands is None:
                starts, stops, levels = columns
                return [Isoline(level, x, y, (start, stop)) for start, stop, level in zip(starts, stops, levels)]
            starts, stops, levels, bands = columns
            shift, holes = self._shift, self._holes
            return [Polygon(None if holes and band == 0 else band - shift, level, x, y, (start, stop))
                    for start, stop, level, band in zip(starts, stops, levels, bands)]
