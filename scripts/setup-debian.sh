#!/bin/sh
# Installs everything the build, the tests and the benchmarks need on Debian 12.
# Safe to run again: apt-get only adds what is missing.
set -eu

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# python3-matplotlib: the benchmark beside matplotlib and the Python package's
# colour forms and colormaps (tested); python3-contourpy: the contouring
# benchmarks beside it (the Python package's and
# bench/engine/engine_against_contourpy.py); setuptools, wheel, build, venv
# and pip: the package's pip install into a fresh environment, offline, which
# the tests do. gdal-bin also serves the gridder's benchmark beside gdal_grid
# (bench/sparsegrid/gridder_against_gdal_grid.py); python3-gdal reads the
# Python package's vector output back in its tests.
PACKAGES="build-essential cmake ninja-build pkg-config \
  zlib1g-dev libpng-dev libjpeg62-turbo-dev libfreetype-dev libfontconfig-dev fonts-liberation \
  libgtest-dev libgmock-dev libbenchmark-dev libgdal-dev gdal-bin \
  python3 python3-numpy python3-matplotlib python3-contourpy python3-setuptools python3-wheel python3-build python3-venv python3-pip python3-gdal \
  clang clang-format clang-tidy llvm libclang-rt-14-dev valgrind binutils \
  help2man man-db file"

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
# shellcheck disable=SC2086
$SUDO apt-get install -y --no-install-recommends $PACKAGES
