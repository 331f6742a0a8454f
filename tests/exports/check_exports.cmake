# Compares the dynamic symbol table of LIBRARY with the export table TABLE and
# the extension table EXT_TABLE (names starting with PREFIX) together:
# exactly the listed functions, none missing, none extra.
# Usage: cmake -DNM=nm -DTABLE=... -DEXT_TABLE=... -DPREFIX=... -DLIBRARY=... -P check_exports.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ExportTable.cmake)
read_export_tables(${TABLE} ${EXT_TABLE} ${PREFIX} expected unused)

execute_process(COMMAND ${NM} -D --defined-only --format=posix ${LIBRARY}
                OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${out}")
set(actual "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+) ")
    list(APPEND actual ${CMAKE_MATCH_1})
  endif()
endforeach()

set(missing ${expected})
list(REMOVE_ITEM missing ${actual})
set(extra ${actual})
list(REMOVE_ITEM extra ${expected})
list(LENGTH expected n_expected)
list(LENGTH actual n_actual)
if(missing OR extra)
  message(FATAL_ERROR "export table mismatch for ${LIBRARY}\n  missing: ${missing}\n  extra: ${extra}")
endif()
message(STATUS "${n_actual} exports match the table (${n_expected} expected)")
