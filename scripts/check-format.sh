#!/bin/sh
# Fails when a tracked C or C++ file differs from what clang-format makes of it.
set -eu
cd "$(dirname "$0")/.."
CLANG_FORMAT="${CLANG_FORMAT:-clang-format}"
git ls-files -z '*.c' '*.cpp' '*.h' | xargs -0 "$CLANG_FORMAT" --dry-run -Werror
