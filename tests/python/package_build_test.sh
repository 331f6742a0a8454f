#!/bin/sh
# python3 -m build makes an sdist and, from that sdist alone, a wheel: so the sdist
# carries every source the libraries are built from, and the wheel holds both.
#   package_build_test.sh PYTHON SOURCE_DIR OUT_DIR
set -eu
python=$1 source=$2 out=$3

rm -rf "$out"
"$python" -m build --no-isolation --outdir "$out" "$source" >"$out.log" 2>&1 || { cat "$out.log"; exit 1; }
"$python" - "$out" <<'PY'
import sys
import tarfile
import zipfile
from pathlib import Path

out = Path(sys.argv[1])
(sdist,) = out.glob("isolith-*.tar.gz")
(wheel,) = out.glob("isolith-*-py3-none-*.whl")
names = zipfile.ZipFile(wheel).namelist()
for library in ("isolith/_libs/libisolith.so", "isolith/_libs/libsparsegrid.so", "isolith/_libs/libisolith_map.so",
                "isolith/__init__.py"):
    assert library in names, f"{wheel.name} lacks {library}"
members = tarfile.open(sdist).getnames()
assert not any("/_libs/" in name for name in members), "the sdist carries built libraries"
print(sdist.name, wheel.name)
PY
