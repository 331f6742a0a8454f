# Compares the export directory of the Windows DLL LIBRARY with the export
# table TABLE and the extension table EXT_TABLE (names starting with PREFIX)
# together: every plain name (unless '-') and every decorated name, none
# missing, none extra, none twice.
# Usage: cmake -DOBJDUMP=i686-w64-mingw32-objdump -DTABLE=... -DEXT_TABLE=... -DPREFIX=... -DLIBRARY=... -P check_dll_exports.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ExportTable.cmake)
read_export_tables(${TABLE} ${EXT_TABLE} ${PREFIX} unused entries)
set(expected "")
foreach(entry IN LISTS entries)
  string(REPLACE " " ";" names "${entry}")
  list(REMOVE_ITEM names "-")
  list(APPEND expected ${names})
endforeach()

execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} failed on ${LIBRARY}")
endif()
# The names follow the heading of the name pointer table, one "[ n] name" a
# line, up to the next empty line.
string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n(([ \t]+\\[ *[0-9]+\\] [^\n]+\n)*)" table "${out}")
if(NOT table)
  message(FATAL_ERROR "${LIBRARY} has no export names")
endif()
string(REPLACE "\n" ";" lines "${CMAKE_MATCH_1}")
set(actual "")
foreach(line IN LISTS lines)
  if(line MATCHES "\\] (.+)$")
    list(APPEND actual "${CMAKE_MATCH_1}")
  endif()
endforeach()

set(unique ${actual})
list(REMOVE_DUPLICATES unique)
list(LENGTH actual n_actual)
list(LENGTH unique n_unique)
set(missing ${expected})
list(REMOVE_ITEM missing ${actual})
set(extra ${actual})
list(REMOVE_ITEM extra ${expected})
list(LENGTH expected n_expected)
if(missing OR extra OR NOT n_actual EQUAL n_unique)
  message(FATAL_ERROR "export table mismatch for ${LIBRARY}\n  missing: ${missing}\n  extra: ${extra}\n"
                      "  ${n_actual} names, ${n_unique} different")
endif()
message(STATUS "${n_actual} export names match the table (${n_expected} expected)")
