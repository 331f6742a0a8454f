# Reads an export table (lines "plain decorated"; '-' for no plain name) and
# restricts the shared library TARGET to exactly the functions of its
# main table and its extension table.
#
# ELF linkers read '@' in a symbol name as a version, so decorated names cannot
# exist there: ELF builds export the plain names only, and the one function
# that has no plain name on Windows under its plain name. Windows builds
# export exactly the table's names through a module-definition file.
function(read_export_table table out_plain out_decorated)
  file(STRINGS ${table} lines REGEX "^[^#]")
  set(plain "")
  set(decorated "")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^([^ ]+) +_([A-Za-z0-9]+)@([0-9]+)$" ok "${line}")
    if(NOT ok)
      message(FATAL_ERROR "${table}: bad line '${line}'")
    endif()
    list(APPEND plain ${CMAKE_MATCH_2})
    list(APPEND decorated "${CMAKE_MATCH_1} _${CMAKE_MATCH_2}@${CMAKE_MATCH_3}")
  endforeach()
  set(${out_plain} ${plain} PARENT_SCOPE)
  set(${out_decorated} ${decorated} PARENT_SCOPE)
endfunction()

# The library's main table and its extension table, read as one. The
# extension table holds the library's own additions: each name starts with
# PREFIX, which no main-table name uses, and no name is in both tables. Either
# table may be empty.
function(read_export_tables table ext_table prefix out_plain out_decorated)
  read_export_table(${table} plain decorated)
  read_export_table(${ext_table} ext_plain ext_decorated)
  foreach(name IN LISTS plain)
    if(name MATCHES "^${prefix}")
      message(FATAL_ERROR "${table}: ${name} uses the extension prefix ${prefix}")
    endif()
  endforeach()
  foreach(name IN LISTS ext_plain)
    if(NOT name MATCHES "^${prefix}")
      message(FATAL_ERROR "${ext_table}: ${name} does not start with ${prefix}")
    endif()
  endforeach()
  list(APPEND plain ${ext_plain})
  list(APPEND decorated ${ext_decorated})
  set(${out_plain} ${plain} PARENT_SCOPE)
  set(${out_decorated} ${decorated} PARENT_SCOPE)
endfunction()

function(restrict_exports target table ext_table prefix)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table} ${ext_table})
  read_export_tables(${table} ${ext_table} ${prefix} names entries)
  publish_only(${target} "${names}" "${entries}")
endfunction()

# A library of the project with no main table: its one table, every
# name starting with PREFIX.
function(restrict_own_exports target table prefix)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  read_export_table(${table} names entries)
  foreach(name IN LISTS names)
    if(NOT name MATCHES "^${prefix}")
      message(FATAL_ERROR "${table}: ${name} does not start with ${prefix}")
    endif()
  endforeach()
  publish_only(${target} "${names}" "${entries}")
endfunction()

# Makes exactly the listed names the exports of TARGET.
function(publish_only target names entries)
  if(WIN32)
    restrict_dll_exports(${target} "${entries}")
    return()
  endif()
  set(map "${CMAKE_CURRENT_BINARY_DIR}/${target}.map")
  list(JOIN names ";\n    " body)
  file(WRITE ${map} "{\n  global:\n    ${body};\n  local:\n    *;\n};\n")
  target_link_options(${target} PRIVATE "LINKER:--version-script=${map}" "LINKER:--no-undefined")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${map})
endfunction()

# A module-definition file that publishes each function under its plain name
# (unless the table says '-') and under its decorated name, both bound to the
# compiler's own symbol of the __stdcall function (written without the leading
# underscore, which the linker adds). Nothing else is exported. The DLL is
# named as hosts load it: isolith.dll, not libisolith.dll.
#
# The linker's import library would offer callers neither name under the
# symbol their compiler emits (_ContourCreate@0), so it is replaced by one that
# dlltool makes: each symbol imported by its plain name, or by its decorated
# name where there is no plain one.
function(restrict_dll_exports target entries)
  set_target_properties(${target} PROPERTIES PREFIX "")
  set(def "${CMAKE_CURRENT_BINARY_DIR}/${target}.def")
  set(imports "${CMAKE_CURRENT_BINARY_DIR}/${target}-imports.def")
  set(body "EXPORTS\n")
  set(import_body "LIBRARY ${target}.dll\nEXPORTS\n")
  foreach(entry IN LISTS entries)
    string(REGEX MATCH "^([^ ]+) _([A-Za-z0-9]+@[0-9]+)$" ok "${entry}")
    set(symbol ${CMAKE_MATCH_2})
    if(CMAKE_MATCH_1 STREQUAL "-")
      string(APPEND import_body "  ${symbol} == _${symbol}\n")
    else()
      string(APPEND body "  ${CMAKE_MATCH_1} = ${symbol}\n")
      string(APPEND import_body "  ${symbol}\n")
    endif()
    string(APPEND body "  _${symbol} = ${symbol}\n")
  endforeach()
  file(GENERATE OUTPUT ${def} CONTENT "${body}")
  file(GENERATE OUTPUT ${imports} CONTENT "${import_body}")
  target_sources(${target} PRIVATE ${def})
  if(NOT CMAKE_DLLTOOL)
    message(FATAL_ERROR "dlltool is needed to make the import library of ${target}")
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${CMAKE_DLLTOOL} --kill-at --input-def ${imports}
                             --output-lib $<TARGET_LINKER_FILE:${target}>
                     VERBATIM)
endfunction()
