# 32-bit Windows with mingw-w64 (the -posix compilers, which have std::thread),
# linked statically. There is no emulator: wine64 cannot run 32-bit programs
# here, so this build is compiled only; linux-i686 is its runnable stand-in.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(ABACUS_TARGET_TRIPLE i686-w64-mingw32)

set(CMAKE_C_COMPILER ${ABACUS_TARGET_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ABACUS_TARGET_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ABACUS_TARGET_TRIPLE}-windres)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_FIND_ROOT_PATH /usr/${ABACUS_TARGET_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
