#!/bin/sh
# Configures and builds the project into ${BUILD_DIR:-build} (Release with debug info),
# with ${JOBS} parallel jobs where that is set, else the build tool's own count.
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@"
cmake --build "$BUILD_DIR" ${JOBS:+--parallel "$JOBS"}
