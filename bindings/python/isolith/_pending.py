"""Files that appear in their folder only once complete: written into a private
folder beside them, then renamed into place."""

import os
import shutil
import tempfile

from .errors import IsolithError


def write_then_rename(write, path):
    """Calls write(pending), pending being path's name in a private folder (mode 0700)
    beside path, and moves every file that write made there (a shapefile's sidecars,
    a second layer file) into path's folder; returns what write returned. A write that
    raises (a full disk, a stop) leaves any old files as they were, and nobody can swap
    a pending file for a link."""
    folder = os.path.dirname(os.path.abspath(path))
    try:
        pending_folder = tempfile.mkdtemp(prefix=".pending-", dir=folder)
    except OSError as error:
        raise IsolithError(f"isolith could not write {path}: {error.strerror}") from None
    try:
        result = write(os.path.join(pending_folder, os.path.basename(path)))
        for name in sorted(os.listdir(pending_folder)):
            os.replace(os.path.join(pending_folder, name), os.path.join(folder, name))
        return result
    finally:
        shutil.rmtree(pending_folder, ignore_errors=True)
