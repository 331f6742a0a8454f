# contourmap's manual page, written at build time from the program's own
# --help, so that the page lists what the program really accepts. The version
# is passed in rather than asked of the program: it is the project's either way.
if(NOT TARGET contourmap OR CMAKE_CROSSCOMPILING)
  return()
endif()
find_program(HELP2MAN help2man)
if(NOT HELP2MAN)
  message(WARNING "help2man not found: contourmap is built without its manual page")
  return()
endif()

set(ISOLITH_MANUAL_PAGE ${PROJECT_BINARY_DIR}/man/contourmap.1)
add_custom_command(
  OUTPUT ${ISOLITH_MANUAL_PAGE}
  COMMAND ${HELP2MAN} --no-info --section=1 --version-string=${PROJECT_VERSION}
          "--name=contour maps from scattered samples or a grid" --output=${ISOLITH_MANUAL_PAGE}
          $<TARGET_FILE:contourmap>
  DEPENDS contourmap
  COMMENT "Writing the manual page of contourmap"
  VERBATIM)
add_custom_target(contourmap_manual ALL DEPENDS ${ISOLITH_MANUAL_PAGE})
install(FILES ${ISOLITH_MANUAL_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
