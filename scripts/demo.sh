#!/bin/sh
# The main job in one command, on a fresh Debian 12 machine: installs what the
# build needs, builds both libraries and contourmap, and draws the demo map
# (demo.png in the current folder, or the file named as the first argument).
set -eu
out="${1:-demo.png}"
case "$out" in /*) ;; *) out="$(pwd)/$out" ;; esac
cd "$(dirname "$0")/.."
./scripts/setup-debian.sh
./scripts/build.sh
"./${BUILD_DIR:-build}/tools/contourmap/contourmap" demo "$out"
