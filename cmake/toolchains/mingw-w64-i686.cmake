# 32-bit Windows with mingw-w64 (the -posix compilers, which have std::thread),
# linked statically. CTest runs the programs under wine64, which hands a
# 32-bit program to wine32's loader; that needs a kernel that runs 32-bit
# code (scripts/test-windows says when it does not).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(ABACUS_TARGET_TRIPLE i686-w64-mingw32)

set(ABACUS_COMPILER_SUFFIX -posix)
# Debian's wine64 package installs the loader outside PATH.
set(ABACUS_EMULATOR_NAMES wine64 wine)
set(ABACUS_EMULATOR_PATHS /usr/lib/wine)
set(CMAKE_RC_COMPILER ${ABACUS_TARGET_TRIPLE}-windres)
include(${CMAKE_CURRENT_LIST_DIR}/static-cross-build.cmake)
