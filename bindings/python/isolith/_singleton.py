"""The life of a library's one process-wide object, shared by Gridder and ContourEngine."""

import functools
import threading

from .errors import IsolithError, SingletonError


def serialised(method):
    """Runs the method with its instance's lock held (see LibraryObject)."""

    @functools.wraps(method)
    def run(self, *args, **kwargs):
        with self._lock:
            return method(self, *args, **kwargs)

    return run


class LibraryObject:
    """Creates the library's object on construction and deletes it on close().

    Subclasses name the library loader and its create and delete functions. A second
    live instance is refused with SingletonError rather than silently sharing state.

    An instance may be shared between threads: each of its operations holds the
    instance's lock (held by the thread, so an operation may call another), so that
    operations of several threads take turns whole, never call by call."""

    _load = None
    _create = ""
    _delete = ""
    _alive = {}
    # Re-entrant: a collected instance may close itself while this thread creates one.
    _alive_lock = threading.RLock()

    def __init__(self):
        self._lock = threading.RLock()
        kind = type(self).__name__
        with LibraryObject._alive_lock:
            if LibraryObject._alive.get(kind):
                raise SingletonError(f"a {kind} is already alive in this process; close it first")
            self._lib = type(self)._load()
            if getattr(self._lib, self._create)() != 0:
                raise SingletonError(f"the library refused to create a second {kind} object")
            LibraryObject._alive[kind] = True
            self._open = True

    def close(self):
        """Deletes the library's object; the instance cannot be used afterwards. Waits
        for an operation of another thread to end."""
        lock = getattr(self, "_lock", None)
        if lock is None:
            return
        with lock, LibraryObject._alive_lock:
            if getattr(self, "_open", False):
                getattr(self._lib, self._delete)()
                self._open = False
                LibraryObject._alive[type(self).__name__] = False

    @property
    def lib(self):
        """The loaded library (ctypes), for calls the bindings do not wrap; raises
        IsolithError once the object is closed."""
        if not self._open:
            raise IsolithError(f"the {type(self).__name__} is closed")
        return self._lib

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def __del__(self):
        self.close()
