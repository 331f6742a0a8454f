# The Debian package (cpack -G DEB in the build directory): the libraries,
# headers, CMake and pkg-config files, contourmap and its manual in one
# package named isolith. Its library dependencies are computed from the
# binaries by dpkg-shlibdeps.
if(WIN32)
  return()
endif()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME isolith)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Contour maps from grids and scattered samples")
set(CPACK_PACKAGE_DESCRIPTION
    "Two shared libraries with flat C interfaces: isolith computes contour polygons and isolines \
from a grid of values and paints maps into PNG and JPEG pictures; sparsegrid grids scattered \
samples by inverse-distance weighting on a worker thread. With the contourmap command-line \
map maker, the headers, a CMake package and pkg-config files.")
set(CPACK_PACKAGE_CONTACT "isolith developers <developers@isolith.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries' shlibs file and the ldconfig trigger, as for any library package.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# Text on maps asks fontconfig for Arial, which Liberation Sans stands in for;
# the dependency is on data, which dpkg-shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "python3, python3-numpy")
# Debug information stays in the build tree, as in Debian's own packages.
set(CPACK_STRIP_FILES TRUE)
include(CPack)
