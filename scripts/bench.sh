#!/bin/sh
# Builds the benchmarks in release mode (build-release) and runs each of them.
# Extra arguments go to every benchmark, e.g. --benchmark_filter=Contour.
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR=build-release BUILD_TYPE=Release ./scripts/build.sh -DISOLITH_BUILD_TESTS=OFF
for program in build-release/bench/*/*_bench; do
  echo "== $program"
  "$program" "$@"
done
echo "== bench/python/contours_vs_contourpy.py"
ISOLITH_LIBRARY=build-release/isolith/libisolith.so python3 bench/python/contours_vs_contourpy.py
echo "== bench/python/map_save.py"
ISOLITH_LIBRARY=build-release/isolith/libisolith.so ISOLITH_MAP_LIBRARY=build-release/mapcore/libisolith_map.so \
  python3 bench/python/map_save.py
