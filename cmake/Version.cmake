# The one project version (project(VERSION) at the top) carried into every
# place a user or a loader reads it: a generated header, the sonames and file
# names of the shared libraries and the Windows DLLs' version resources.

set(ISOLITH_GENERATED_INCLUDE_DIR ${PROJECT_BINARY_DIR}/include)
configure_file(${CMAKE_CURRENT_LIST_DIR}/templates/isolith_version.h.in
               ${ISOLITH_GENERATED_INCLUDE_DIR}/isolith_version.h @ONLY)

set(ISOLITH_LIBRARY_DESCRIPTION_isolith "Contour polygons, isolines and contour maps from gridded values")
set(ISOLITH_LIBRARY_DESCRIPTION_sparsegrid "Inverse-distance gridding of scattered samples")
set(ISOLITH_LIBRARY_DESCRIPTION_isolith_map "Contour maps made as contourmap makes them: levels, ramps, ticks, band regions")
# The map-making core is built with the hosts only.
set(ISOLITH_SHARED_LIBRARIES isolith sparsegrid)
if(TARGET isolith_map)
  list(APPEND ISOLITH_SHARED_LIBRARIES isolith_map)
endif()

foreach(library IN LISTS ISOLITH_SHARED_LIBRARIES)
  # The exported targets' usage requirements may name the source tree only
  # while building; installed, the headers are found beside the package.
  set_target_properties(${library} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES
      "$<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>;$<BUILD_INTERFACE:${ISOLITH_GENERATED_INCLUDE_DIR}>"
    VERSION ${PROJECT_VERSION})
  if(WIN32)
    # A DLL keeps the name hosts load it by; its version lives in a resource.
    set(RC_LIBRARY ${library})
    set(RC_DESCRIPTION "${ISOLITH_LIBRARY_DESCRIPTION_${library}}")
    configure_file(${CMAKE_CURRENT_LIST_DIR}/templates/version.rc.in ${PROJECT_BINARY_DIR}/${library}_version.rc @ONLY)
    target_sources(${library} PRIVATE ${PROJECT_BINARY_DIR}/${library}_version.rc)
  else()
    set_target_properties(${library} PROPERTIES SOVERSION ${PROJECT_VERSION_MAJOR})
  endif()
  add_library(isolith::${library} ALIAS ${library})
endforeach()
