# 32-bit Windows with mingw-w64 (the -posix compilers, which have std::thread),
# linked statically. There is no emulator: wine64 cannot run 32-bit programs
# here, so this build is compiled only; linux-i686 is its runnable stand-in.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(ABACUS_TARGET_TRIPLE i686-w64-mingw32)

set(ABACUS_COMPILER_SUFFIX -posix)
set(CMAKE_RC_COMPILER ${ABACUS_TARGET_TRIPLE}-windres)
include(${CMAKE_CURRENT_LIST_DIR}/static-cross-build.cmake)
