# 64-bit Arm Linux, linked statically and run under qemu-aarch64-static.
# GCC fuses multiply-adds here unless told not to; the project's
# -ffp-contract=off is what keeps the arithmetic exact.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ABACUS_TARGET_TRIPLE aarch64-linux-gnu)

set(ABACUS_EMULATOR_NAMES qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/static-cross-build.cmake)
