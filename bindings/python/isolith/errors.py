"""Exceptions raised by the bindings."""


class IsolithError(RuntimeError):
    """A library call refused its request (it returned -1)."""


class SingletonError(IsolithError):
    """The library's one working object is already alive in this process."""


class Cancelled(IsolithError):
    """A gridding run or a vector output was cancelled before it finished."""


def check(library, result, what):
    """Turns a -1 result of a library call into an IsolithError."""
    if result == -1:
        raise IsolithError(f"{library} refused {what}")
    return result
