# Cross build for 32-bit Windows with Debian's mingw-w64 (posix thread model,
# which std::thread needs). The runtime libraries are linked statically, so the
# DLLs and the test programs need nothing beside the system's own DLLs.
# ISOLITH_WIN32_DEPS names the prefix of the cross-built zlib, libpng and
# libjpeg (scripts/windows/build-deps.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(TOOLCHAIN_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER ${TOOLCHAIN_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOOLCHAIN_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TOOLCHAIN_PREFIX}-windres)
set(CMAKE_AR ${TOOLCHAIN_PREFIX}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${TOOLCHAIN_PREFIX}-gcc-ranlib-posix CACHE FILEPATH "")
set(CMAKE_OBJDUMP ${TOOLCHAIN_PREFIX}-objdump CACHE FILEPATH "")
set(CMAKE_DLLTOOL ${TOOLCHAIN_PREFIX}-dlltool CACHE FILEPATH "")

set(ISOLITH_WIN32_DEPS "" CACHE PATH "Prefix of the cross-built zlib, libpng and libjpeg")
set(CMAKE_FIND_ROOT_PATH /usr/${TOOLCHAIN_PREFIX} ${ISOLITH_WIN32_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Doubles computed in SSE2 registers, rounded to double at every step as on
# x86-64, not in the x87 unit's 80 bits: a pixel position (+0.5, truncated)
# or a boundary sum must come out the same on every build. Results are still
# returned in st(0), as the calling convention has it.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
# M_PI and the other constants, as glibc gives them to g++.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -D_USE_MATH_DEFINES")

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")
