#!/bin/sh
# Checks of the project installed into a temporary prefix, each one a CTest
# test: prefix_checks.sh CHECK, with BUILD_DIR, SOURCE_DIR, WORK_DIR, LIBDIR
# (relative to the prefix), CC and VERSION in the environment.
#   install       cmake --install of the build tree into WORK_DIR/prefix
#   find-package  an out-of-tree consumer built with find_package, then run
#   pkg-config    the same consumer built with cc and pkg-config, then run
#   sonames       versioned sonames and file names, and what the consumer needs
#   headers       every public header of the source tree is installed
set -eu
check=$1
work=$WORK_DIR
version=$VERSION
prefix=$work/prefix
libdir=$prefix/$LIBDIR
here=$(cd "$(dirname "$0")" && pwd)

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

case $check in
install)
  rm -rf "$prefix"
  cmake --install "$BUILD_DIR" --prefix "$prefix"
  ;;
find-package)
  rm -rf "$work/consumer-cmake"
  cmake -S "$here/consumer" -B "$work/consumer-cmake" -G Ninja -DCMAKE_C_COMPILER="$CC" \
    -DCMAKE_PREFIX_PATH="$prefix" -DEXPECTED_VERSION="$version"
  cmake --build "$work/consumer-cmake"
  # The imported targets carry no run-time path into the prefix on their own;
  # CMake gives the build tree's program one, as for any imported library.
  "$work/consumer-cmake/consumer"
  ;;
pkg-config)
  [ "$(PKG_CONFIG_PATH=$libdir/pkgconfig pkg-config --modversion isolith sparsegrid | sort -u)" = "$version" ] ||
    fail "pkg-config reports another version than $version"
  flags=$(PKG_CONFIG_PATH=$libdir/pkgconfig pkg-config --cflags --libs isolith sparsegrid)
  mkdir -p "$work/consumer-pkg-config"
  # shellcheck disable=SC2086
  "$CC" "$here/consumer/consumer.c" -DEXPECTED_VERSION="\"$version\"" $flags \
    -o "$work/consumer-pkg-config/consumer"
  LD_LIBRARY_PATH=$libdir "$work/consumer-pkg-config/consumer"
  ;;
sonames)
  major=${version%%.*}
  for library in isolith sparsegrid; do
    file=$libdir/lib$library.so.$version
    [ -f "$file" ] && [ ! -L "$file" ] || fail "$file is not the library file"
    readelf -d "$file" | grep -q "(SONAME) *Library soname: \[lib$library.so.$major\]" ||
      fail "$file has no soname lib$library.so.$major"
    [ "$(readlink "$libdir/lib$library.so.$major")" = "lib$library.so.$version" ] ||
      fail "lib$library.so.$major does not name the library file"
    [ "$(readlink "$libdir/lib$library.so")" = "lib$library.so.$major" ] ||
      fail "lib$library.so does not name lib$library.so.$major"
    # A program linked against the development name records the soname.
    readelf -d "$work/consumer-pkg-config/consumer" | grep -q "(NEEDED) *Shared library: \[lib$library.so.$major\]" ||
      fail "the consumer does not need lib$library.so.$major"
  done
  ;;
headers)
  for header in "$SOURCE_DIR"/include/*.h; do
    cmp "$header" "$prefix/include/$(basename "$header")" || fail "$(basename "$header") is not installed as it is"
  done
  [ -f "$prefix/include/isolith_version.h" ] || fail "isolith_version.h is not installed"
  ;;
*)
  fail "unknown check $check"
  ;;
esac
