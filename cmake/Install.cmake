# Install rules, the CMake package (isolith::isolith, isolith::sparsegrid,
# isolith::isolith_map where the hosts are built) and
# the pkg-config files. Every installed path is relative to the prefix chosen
# at install time (cmake --install --prefix, CPack), so one build installs
# anywhere.

# Documents go under the package's name, as Debian has it.
set(CMAKE_INSTALL_DOCDIR share/doc/isolith CACHE PATH "Documentation directory")
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ISOLITH_CMAKE_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/isolith)

install(TARGETS ${ISOLITH_SHARED_LIBRARIES} EXPORT isolithTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

# The headers have distinct names of their own, so they sit directly in the
# include directory: #include <isolith.h> needs no -I under /usr.
file(GLOB ISOLITH_PUBLIC_HEADERS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/include/*.h)
install(FILES ${ISOLITH_PUBLIC_HEADERS} ${ISOLITH_GENERATED_INCLUDE_DIR}/isolith_version.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

install(EXPORT isolithTargets NAMESPACE isolith:: DESTINATION ${ISOLITH_CMAKE_PACKAGE_DIR})
if(TARGET isolith_map)
  set(ISOLITH_HAS_MAP_CORE TRUE)
else()
  set(ISOLITH_HAS_MAP_CORE FALSE)
endif()
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/templates/isolithConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/isolithConfig.cmake
                              INSTALL_DESTINATION ${ISOLITH_CMAKE_PACKAGE_DIR})
# The major number is the soname's: within it the binary interface holds.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/isolithConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/isolithConfig.cmake ${PROJECT_BINARY_DIR}/isolithConfigVersion.cmake
        DESTINATION ${ISOLITH_CMAKE_PACKAGE_DIR})

# pkg-config files name the prefix they are installed into, which is known
# only at install time.
foreach(library IN LISTS ISOLITH_SHARED_LIBRARIES)
  install(CODE "
    set(PC_NAME ${library})
    set(PC_DESCRIPTION \"${ISOLITH_LIBRARY_DESCRIPTION_${library}}\")
    set(PC_VERSION ${PROJECT_VERSION})
    set(PC_LIBDIR ${CMAKE_INSTALL_LIBDIR})
    set(PC_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR})
    set(PC_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/templates/library.pc.in)
    set(PC_STAGING_DIR ${PROJECT_BINARY_DIR}/pkgconfig)
    include(${CMAKE_CURRENT_LIST_DIR}/InstallPkgConfig.cmake)")
endforeach()

if(TARGET contourmap)
  # The installed program finds the installed libraries beside it, wherever
  # the prefix is; a system library directory needs no search path.
  list(FIND CMAKE_C_IMPLICIT_LINK_DIRECTORIES "${CMAKE_INSTALL_FULL_LIBDIR}" system_libdir)
  if(system_libdir EQUAL -1 AND NOT IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
    # The two folders under any common root: only their relation counts.
    file(RELATIVE_PATH bin_to_lib /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${CMAKE_INSTALL_LIBDIR})
    set_target_properties(contourmap PROPERTIES INSTALL_RPATH "$ORIGIN/${bin_to_lib}")
  endif()
  install(TARGETS contourmap RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The Python package where Debian's python3 looks for distribution packages
# under /usr; under another prefix, PYTHONPATH names the folder.
set(ISOLITH_INSTALL_PYTHONDIR lib/python3/dist-packages CACHE PATH "Folder of the Python package, under the prefix")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/bindings/python/isolith DESTINATION ${ISOLITH_INSTALL_PYTHONDIR}
        FILES_MATCHING PATTERN "*.py")

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
