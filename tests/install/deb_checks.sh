#!/bin/sh
# Checks of the Debian package, each one a CTest test: deb_checks.sh CHECK,
# with BUILD_DIR, WORK_DIR, VERSION, LIBDIR and PYTHONDIR (both relative to
# the prefix) in the environment.
#   build     cpack -G DEB into WORK_DIR/package
#   resolves  apt-get, simulating a machine with nothing installed, finds
#             every dependency of the package in the machine's package source
#   runs      the package unpacked into a throw-away root: its contourmap
#             tells its version and draws the demo map with the packaged libraries
#   python    the packaged Python package contours a grid with the packaged library
set -eu
check=$1
work=$WORK_DIR
package=$work/package/isolith_${VERSION}_$(dpkg --print-architecture).deb
root=$work/root
libdir=$root/usr/$LIBDIR

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

case $check in
build)
  rm -rf "$work/package"
  cpack -G DEB --config "$BUILD_DIR/CPackConfig.cmake" -B "$work/package"
  [ -f "$package" ] || fail "cpack made no $package"
  ;;
resolves)
  depends=$(dpkg-deb --field "$package" Depends)
  echo "Depends: $depends"
  for library in libc6 libpng16-16 libjpeg62-turbo libfreetype6 libfontconfig1 libstdc++6 fonts-liberation; do
    echo "$depends" | grep -q "\(^\|, \)$library\( \|,\|$\)" || fail "the package does not depend on $library"
  done
  if ! ls /var/lib/apt/lists/*_Packages* >/dev/null 2>&1; then
    echo "apt has no package lists (apt-get update has not run): nothing to resolve against"
    exit 77
  fi
  : >"$work/empty-status"
  # Simulated only: nothing is installed and no lock is taken.
  apt-get install --simulate --no-install-recommends -o Dir::State::status="$work/empty-status" "$package" \
    >"$work/resolve.log" || {
    cat "$work/resolve.log"
    fail "apt-get cannot install the package on an empty machine"
  }
  grep "^Inst isolith " "$work/resolve.log"
  ;;
runs)
  rm -rf "$root"
  dpkg-deb --extract "$package" "$root"
  program=$root/usr/bin/contourmap
  # The libraries come from the package, not from the build tree or the system.
  LD_LIBRARY_PATH=$libdir
  export LD_LIBRARY_PATH
  for library in isolith sparsegrid; do
    ldd "$program" | grep -q "lib$library.so.0 => $root/" || fail "contourmap does not load the packaged lib$library"
  done
  # --version where the program offers it, else at least its help.
  if "$program" --help | grep -q -- "--version"; then
    "$program" --version | grep -F "$VERSION" || fail "contourmap --version does not say $VERSION"
  else
    "$program" --help >/dev/null
  fi
  (cd "$work" && rm -f demo.png && "$program" demo --quiet)
  [ "$(head -c 8 "$work/demo.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] ||
    fail "contourmap demo wrote no PNG picture"
  [ -f "$root/usr/share/man/man1/contourmap.1" ] || fail "the package holds no manual page"
  for library in isolith sparsegrid; do
    grep -qx "prefix=/usr" "$libdir/pkgconfig/$library.pc" || fail "$library.pc does not name the prefix /usr"
  done
  ;;
python)
  [ -d "$root/usr/$PYTHONDIR/isolith" ] || fail "the package holds no Python package"
  PYTHONPATH=$root/usr/$PYTHONDIR ISOLITH_LIBRARY_DIR=$libdir PYTHONDONTWRITEBYTECODE=1 \
    /usr/bin/python3 -c '
import isolith, sys
assert isolith.__file__.startswith(sys.argv[1]), isolith.__file__
with isolith.ContourEngine() as engine:
    engine.set_grid([0, 1, 2], [0, 1, 2], [0, 0, 0, 0, 5, 0, 0, 0, 0])
    contours = engine.contours([2.5])
    assert len(contours.isolines) == 1, contours.isolines
print("the packaged Python package contoured a grid")
' "$root/"
  ;;
*)
  fail "unknown check $check"
  ;;
esac
