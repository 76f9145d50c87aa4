# 64-bit Windows with mingw-w64 (the -posix compilers, which have std::thread).
# Linked statically: wine finds no libstdc++ or libwinpthread DLLs and fails
# without a message otherwise. CTest runs the programs under wine64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ABACUS_TARGET_TRIPLE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${ABACUS_TARGET_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ABACUS_TARGET_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ABACUS_TARGET_TRIPLE}-windres)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_FIND_ROOT_PATH /usr/${ABACUS_TARGET_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian's wine64 package installs the loader outside PATH.
find_program(ABACUS_WINE64 NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(ABACUS_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ABACUS_WINE64})
endif()
