# 32-bit x86 Linux with GCC's defaults: x87 arithmetic, FLT_EVAL_METHOD 2.
# Linked statically and run under qemu-i386-static: the same compiler family
# and floating point as 32-bit Windows, on any kernel.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(ABACUS_TARGET_TRIPLE i686-linux-gnu)

set(ABACUS_EMULATOR_NAMES qemu-i386-static)
include(${CMAKE_CURRENT_LIST_DIR}/static-cross-build.cmake)
