# Runs at install time (install(CODE) in Install.cmake): writes PC_NAME.pc for
# the prefix really installed to, which CPack and cmake --install --prefix
# choose after configuring, and installs it. The file is staged under a name
# of its own per destination, so installs into several prefixes at once do
# not write the same file.
set(PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
foreach(dir IN ITEMS LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${PC_${dir}}")
    set(pc_full_${dir} "${PC_${dir}}")
  else()
    set(pc_full_${dir} "${CMAKE_INSTALL_PREFIX}/${PC_${dir}}")
    set(PC_${dir} "\${prefix}/${PC_${dir}}")
  endif()
endforeach()
string(MD5 pc_staging "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(pc_file "${PC_STAGING_DIR}/${pc_staging}/${PC_NAME}.pc")
configure_file("${PC_TEMPLATE}" "${pc_file}" @ONLY)
file(INSTALL DESTINATION "${pc_full_LIBDIR}/pkgconfig" TYPE FILE FILES "${pc_file}")
