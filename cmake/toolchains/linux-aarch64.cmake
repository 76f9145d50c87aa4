# 64-bit Arm Linux, linked statically and run under qemu-aarch64-static.
# GCC fuses multiply-adds here unless told not to; the project's
# -ffp-contract=off is what keeps the arithmetic exact.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ABACUS_TARGET_TRIPLE aarch64-linux-gnu)

set(CMAKE_C_COMPILER ${ABACUS_TARGET_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${ABACUS_TARGET_TRIPLE}-g++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_FIND_ROOT_PATH /usr/${ABACUS_TARGET_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(ABACUS_QEMU_AARCH64 qemu-aarch64-static NO_CMAKE_FIND_ROOT_PATH)
if(ABACUS_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ABACUS_QEMU_AARCH64})
endif()
