#!/bin/sh
# Builds the Windows DLLs and tests (scripts/windows/build.sh) and runs the
# test suite under Wine, in a Wine prefix of its own inside the build tree.
# Extra arguments go to ctest (for example -R export_table). JOBS sets the
# number of parallel build jobs and tests (all cores unless set).
# Needs scripts/windows/setup.sh first.
set -eu
cd "$(dirname "$0")/../.."
BUILD_DIR="${BUILD_DIR:-build-win32}"
./scripts/windows/build.sh
case "$BUILD_DIR" in /*) build="$BUILD_DIR" ;; *) build="$(pwd)/$BUILD_DIR" ;; esac

export WINEPREFIX="$build/wine-prefix"
export WINEDEBUG=-all
# No prompts to install the .NET and HTML runtimes into the new prefix.
export WINEDLLOVERRIDES="mscoree,mshtml="
# The test programs find isolith.dll and sparsegrid.dll in their build folders.
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }
WINEPATH="$(windows_path "$build/isolith");$(windows_path "$build/sparsegrid")"
export WINEPATH
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot --init
  wineserver --wait
fi
# Tests left out under Wine, each with its reason. Text is rasterised by the
# system's font engine from the system's fonts, not by ours: glyph pixels and
# font metrics legitimately differ.
SKIPPED="Fonts.PositiveHeightIsTheCellNegativeTheCharacter Text.MeasuredExtentMatchesTheDrawnGlyphs"
# The stock GUI font's face is matched among the system's installed fonts.
SKIPPED="$SKIPPED Text.DefaultGuiFontNamesItsFace"
# Our message box has no window to show: it writes one line to standard
# error; the system's opens a window (and fails where there is no display).
SKIPPED="$SKIPPED MessageBox.WritesCaptionAndTextAsOneLineToStandardError"
# 1500 random calls with extreme coordinates and pen widths take Wine's own
# drawing code longer than the test's time limit; the test is about our layer.
SKIPPED="$SKIPPED Robustness.RandomOperationsWithExtremeArguments"
# Coordinates beyond the platform's documented range (2^27 either way) leave
# its pixels and region extents undefined; these tests are about our layer.
SKIPPED="$SKIPPED Polygon.FarAwayVerticesClipWithoutOverflow LineTo.FarAwayWidePenClipsWithoutOverflow"
SKIPPED="$SKIPPED Regions.FarAwayRectanglesKeepTheirExtent"
# Wine reads through a null point array and faults where the system fails the call.
SKIPPED="$SKIPPED PointArrays.NullArrayFailsTheCall"
exclude="^($(echo $SKIPPED | tr ' ' '|'))\$"
status=0
# Now and then a Wine process faults while it exits, after its test has
# passed and printed its result (seen for bitmap_tests.exe only, under load,
# never with Wine's tracing on). A failing test is therefore run a second
# time; one that fails for a reason of its own fails both times.
ctest --test-dir "$build" --output-on-failure -j "${JOBS:-$(nproc)}" --repeat until-pass:2 -E "$exclude" "$@" || status=$?
wineserver --wait
exit "$status"
