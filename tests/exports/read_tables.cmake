# Reads TABLE and EXT_TABLE as the build does and prints what it publishes.
# Usage: cmake -DTABLE=... -DEXT_TABLE=... -DPREFIX=... -P read_tables.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ExportTable.cmake)
read_export_tables(${TABLE} ${EXT_TABLE} ${PREFIX} plain decorated)
message(STATUS "plain: ${plain}")
message(STATUS "decorated: ${decorated}")
