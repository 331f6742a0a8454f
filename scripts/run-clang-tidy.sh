#!/bin/sh
# Runs clang-tidy with the tree's .clang-tidy over every C++ file of the
# compile database and fails on any finding. The database comes from a build
# directory configured with CMAKE_EXPORT_COMPILE_COMMANDS=ON (build/ unless
# BUILD_DIR says otherwise; configured here when it is missing). Third-party
# sources fetched into the build directory are left out.
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
JOBS="${JOBS:-4}"
RUN_CLANG_TIDY="${RUN_CLANG_TIDY:-run-clang-tidy-14}"
CLANG_TIDY="${CLANG_TIDY:-clang-tidy-14}"
if [ ! -f "$BUILD_DIR/compile_commands.json" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
fi
# Generated headers (the test fixtures' tables and the like) must exist first.
ninja -C "$BUILD_DIR" -j "$JOBS" >/dev/null
root=$(pwd)
log=$(mktemp)
trap 'rm -f "$log" "$log.plain"' EXIT
# Only our own folders; the regex is matched against the database's absolute paths.
"$RUN_CLANG_TIDY" -quiet -j "$JOBS" -clang-tidy-binary "$(command -v "$CLANG_TIDY")" \
  -p "$BUILD_DIR" "^$root/(isolith|sparsegrid|platform|gis|mapcore|tools|tests|bench|fuzz)/" >"$log" 2>&1 || status=$?
if [ "${status:-0}" -ne 0 ]; then
  cat "$log" >&2
  echo "clang-tidy: the run failed" >&2
  exit 1
fi
sed "s/\x1b\[[0-9;]*m//g" "$log" >"$log.plain" && mv "$log.plain" "$log"
if grep -E ': (warning|error):' "$log"; then
  echo "clang-tidy: findings above" >&2
  exit 1
fi
echo "clang-tidy: clean"
