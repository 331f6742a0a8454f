#!/bin/sh
# Installs what the 32-bit Windows cross build and its test run under Wine need
# on Debian 12, beyond scripts/setup-debian.sh: the mingw-w64 toolchain, Wine
# with its 32-bit half (i386 architecture), and dpkg-dev for apt-get source.
# Safe to run again.
set -eu

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

PACKAGES="mingw-w64 wine wine32 dpkg-dev cmake ninja-build googletest"

export DEBIAN_FRONTEND=noninteractive
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
fi
$SUDO apt-get update
# shellcheck disable=SC2086
$SUDO apt-get install -y --no-install-recommends $PACKAGES
