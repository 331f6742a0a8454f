#!/bin/sh
# Cross-builds isolith.dll, sparsegrid.dll and the test programs for 32-bit
# Windows into ${BUILD_DIR:-build-win32}, after the dependencies
# (scripts/windows/build-deps.sh, cached). Needs scripts/windows/setup.sh.
# The tests run under Wine with scripts/windows/test.sh. The contourmap host
# program uses POSIX signals and files and is not built. JOBS, where set, is
# the number of parallel build jobs.
set -eu
cd "$(dirname "$0")/../.."
BUILD_DIR="${BUILD_DIR:-build-win32}"
DEPS_DIR="${DEPS_DIR:-build-win32-deps}"
case "$DEPS_DIR" in /*) ;; *) DEPS_DIR="$(pwd)/$DEPS_DIR" ;; esac
export DEPS_DIR
./scripts/windows/build-deps.sh
cmake -S . -B "$BUILD_DIR" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$(pwd)/cmake/toolchains/mingw-i686.cmake" \
  -DISOLITH_WIN32_DEPS="$DEPS_DIR/prefix" \
  -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  -DISOLITH_BUILD_BENCH=OFF -DISOLITH_BUILD_TESTS=ON -DISOLITH_BUILD_TOOLS=OFF \
  -DCMAKE_CROSSCOMPILING_EMULATOR=wine -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST "$@"
cmake --build "$BUILD_DIR" ${JOBS:+--parallel "$JOBS"}
