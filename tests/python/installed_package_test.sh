#!/bin/sh
# Installs the package with pip into a fresh virtual environment, offline, and runs
# the Python suite against the installed copy, from outside the source tree and with
# none of the variables that point the package at a build tree: once with NumPy and
# matplotlib, once as if neither were installed.
#   installed_package_test.sh PYTHON SOURCE_DIR WORK_DIR [PREBUILT_LIBRARY_DIR]
# With PREBUILT_LIBRARY_DIR the package takes the libraries of that build instead of
# building them itself.
set -eu
python=$1 source=$2 work=$3 prebuilt=${4:-}

rm -rf "$work"
mkdir -p "$work"
"$python" -m venv --system-site-packages "$work/venv"
if [ -n "$prebuilt" ]; then
  ISOLITH_PREBUILT_LIBRARY_DIR=$prebuilt "$work/venv/bin/pip" install --quiet --no-build-isolation --no-index "$source"
else
  "$work/venv/bin/pip" install --quiet --no-build-isolation --no-index "$source"
fi

cd "$work"
unset PYTHONPATH ISOLITH_LIBRARY SPARSEGRID_LIBRARY ISOLITH_LIBRARY_DIR
export PYTHONDONTWRITEBYTECODE=1
"$work/venv/bin/python" - "$work/venv" <<'PY'
import sys
from pathlib import Path

import isolith
from isolith import _native

venv = Path(sys.argv[1]).resolve()
for library in (_native.isolith(), _native.sparsegrid()):
    where = Path(library._name).resolve()
    assert venv in where.parents and where.parent.name == "_libs", f"{where} is not the installed copy"
assert venv in Path(isolith.__file__).resolve().parents, isolith.__file__
print("installed package at", Path(isolith.__file__).parent)
PY
"$work/venv/bin/python" -m unittest discover -s "$source/tests/python" -p "test_*.py"
# Again as on a machine without NumPy and matplotlib: both imports fail.
"$work/venv/bin/python" -c "
import sys, unittest
sys.modules['numpy'] = sys.modules['matplotlib'] = None
unittest.main(module=None, argv=['without-numpy', 'discover', '-s', sys.argv[1], '-p', 'test_*.py'])
" "$source/tests/python"
