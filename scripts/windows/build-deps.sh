#!/bin/sh
# Cross-builds zlib, libpng, libjpeg (libjpeg-turbo with the 6b interface) and
# GoogleTest for 32-bit Windows as static libraries, from Debian's source
# packages (GoogleTest from the sources Debian's googletest package installs).
# Results are cached in ${DEPS_DIR:-build-win32-deps}: a package that is
# already installed there is not fetched or built again.
# Needs scripts/windows/setup.sh first.
set -eu
cd "$(dirname "$0")/../.."
ROOT=$(pwd)
DEPS_DIR="${DEPS_DIR:-build-win32-deps}"
case "$DEPS_DIR" in /*) ;; *) DEPS_DIR="$ROOT/$DEPS_DIR" ;; esac
PREFIX="$DEPS_DIR/prefix"
TOOLCHAIN="$ROOT/cmake/toolchains/mingw-i686.cmake"
HOST=i686-w64-mingw32
mkdir -p "$DEPS_DIR/src" "$DEPS_DIR/build" "$PREFIX"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# deb-src entries beside the deb entries of Debian's own sources file.
enable_source_lists() {
  if apt-get source --print-uris zlib >/dev/null 2>&1; then return; fi
  src=/etc/apt/sources.list.d/debian.sources
  if [ -f "$src" ]; then
    sed 's/^Types: deb$/Types: deb-src/' "$src" | $SUDO tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
  else
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | $SUDO tee /etc/apt/sources.list.d/debian-src.list >/dev/null
  fi
  $SUDO apt-get update
}

# Unpacks Debian's source package $1 (with Debian's patches applied) into
# $DEPS_DIR/src/$1 once. Every version the source lists name is tried, newest
# first, until one is served (a mirror need not carry the security updates).
fetch_source() {
  pkg=$1
  if [ -d "$DEPS_DIR/src/$pkg" ]; then return; fi
  enable_source_lists
  work="$DEPS_DIR/src/.fetch-$pkg"
  rm -rf "$work" && mkdir -p "$work"
  for version in $(apt-cache showsrc "$pkg" | sed -n 's/^Version: //p' | sort -ru); do
    if (cd "$work" && apt-get source "$pkg=$version"); then break; fi
    rm -rf "${work:?}"/*
  done
  dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1)
  if [ -z "$dir" ]; then
    echo "no version of the source package $pkg could be fetched" >&2
    exit 1
  fi
  mv "$dir" "$DEPS_DIR/src/$pkg"
  rm -rf "$work"
}

cmake_dep() {
  name=$1 source=$2
  shift 2
  rm -rf "$DEPS_DIR/build/$name"
  cmake -S "$source" -B "$DEPS_DIR/build/$name" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DISOLITH_WIN32_DEPS="$PREFIX" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DCMAKE_POLICY_DEFAULT_CMP0074=NEW "$@"
  cmake --build "$DEPS_DIR/build/$name" ${JOBS:+--parallel "$JOBS"}
  cmake --install "$DEPS_DIR/build/$name"
}

done_stamp() { [ -f "$PREFIX/.$1-done" ]; }
mark_done() { touch "$PREFIX/.$1-done"; }

if ! done_stamp zlib; then
  fetch_source zlib
  # Debian's source drops the Windows makefiles; the library is its C files.
  out="$DEPS_DIR/build/zlib"
  rm -rf "$out" && mkdir -p "$out" "$PREFIX/include" "$PREFIX/lib"
  for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite inflate infback inftrees inffast trees \
    uncompr zutil; do
    "$HOST-gcc-posix" -O2 -c "$DEPS_DIR/src/zlib/$c.c" -o "$out/$c.o"
  done
  "$HOST-ar" rcs "$out/libz.a" "$out"/*.o
  cp "$DEPS_DIR/src/zlib/zlib.h" "$DEPS_DIR/src/zlib/zconf.h" "$PREFIX/include/"
  cp "$out/libz.a" "$PREFIX/lib/"
  mark_done zlib
fi

if ! done_stamp libpng; then
  fetch_source libpng1.6
  cmake_dep libpng "$DEPS_DIR/src/libpng1.6" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_BUILD_ZLIB=OFF -DZLIB_ROOT="$PREFIX" -DSKIP_INSTALL_PROGRAMS=ON
  mark_done libpng
fi

if ! done_stamp libjpeg; then
  fetch_source libjpeg-turbo
  cmake_dep libjpeg "$DEPS_DIR/src/libjpeg-turbo" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
    -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JPEG7=OFF -DWITH_JPEG8=OFF
  mark_done libjpeg
fi

if ! done_stamp googletest; then
  cmake_dep googletest /usr/src/googletest -DBUILD_GMOCK=ON -Dgtest_force_shared_crt=ON
  mark_done googletest
fi
echo "Windows dependencies in $PREFIX"
