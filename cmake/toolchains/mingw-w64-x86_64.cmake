# 64-bit Windows with mingw-w64 (the -posix compilers, which have std::thread).
# Linked statically: wine finds no libstdc++ or libwinpthread DLLs and fails
# without a message otherwise. CTest runs the programs under wine64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ABACUS_TARGET_TRIPLE x86_64-w64-mingw32)

set(ABACUS_COMPILER_SUFFIX -posix)
# Debian's wine64 package installs the loader outside PATH.
set(ABACUS_EMULATOR_NAMES wine64 wine)
set(ABACUS_EMULATOR_PATHS /usr/lib/wine)
set(CMAKE_RC_COMPILER ${ABACUS_TARGET_TRIPLE}-windres)
include(${CMAKE_CURRENT_LIST_DIR}/static-cross-build.cmake)
