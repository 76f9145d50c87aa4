# What every cross build of this project shares: the target's GNU compilers,
# a static link (the programs run under an emulator or on a machine that has
# none of the target's shared libraries) and a search that finds the target's
# headers and libraries, never the host's. The including toolchain file sets
# CMAKE_SYSTEM_NAME, CMAKE_SYSTEM_PROCESSOR and ABACUS_TARGET_TRIPLE, and
# optionally ABACUS_COMPILER_SUFFIX ("-posix" for mingw-w64) and
# ABACUS_EMULATOR_NAMES / ABACUS_EMULATOR_PATHS for the program that runs the
# tests.
set(CMAKE_C_COMPILER ${ABACUS_TARGET_TRIPLE}-gcc${ABACUS_COMPILER_SUFFIX})
set(CMAKE_CXX_COMPILER ${ABACUS_TARGET_TRIPLE}-g++${ABACUS_COMPILER_SUFFIX})
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_FIND_ROOT_PATH /usr/${ABACUS_TARGET_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(ABACUS_EMULATOR_NAMES)
  find_program(ABACUS_EMULATOR NAMES ${ABACUS_EMULATOR_NAMES} PATHS ${ABACUS_EMULATOR_PATHS}
               NO_CMAKE_FIND_ROOT_PATH)
  if(ABACUS_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ABACUS_EMULATOR})
  endif()
endif()
