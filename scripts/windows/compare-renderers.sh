#!/bin/sh
# Draws the scenes of tests/windows/render_scenes.cpp with our graphics layer
# (native build in ${NATIVE_BUILD_DIR:-build}) and with the system's under
# Wine (${BUILD_DIR:-build-win32}, configured by scripts/windows/build.sh),
# then prints how many pixels of each scene differ.
set -eu
cd "$(dirname "$0")/../.."
NATIVE_BUILD_DIR="${NATIVE_BUILD_DIR:-build}"
BUILD_DIR="${BUILD_DIR:-build-win32}"
case "$BUILD_DIR" in /*) build="$BUILD_DIR" ;; *) build="$(pwd)/$BUILD_DIR" ;; esac
cmake --build "$NATIVE_BUILD_DIR" --target render_scenes
cmake --build "$build" --target render_scenes
out="$build/render-comparison"
rm -rf "$out" && mkdir -p "$out/ours" "$out/system"
"$NATIVE_BUILD_DIR/tests/windows/render_scenes" "$out/ours"
export WINEPREFIX="$build/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
(cd "$out" && wine "$build/tests/windows/render_scenes.exe" system)
wineserver --wait
"$NATIVE_BUILD_DIR/tests/windows/render_scenes" --compare "$out/ours" "$out/system"
