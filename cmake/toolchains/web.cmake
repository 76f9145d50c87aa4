# WebAssembly through Debian's Emscripten (em++ on clang), its programs run
# under node. Debian's own toolchain file does the rest.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Emscripten's linker runs its JavaScript optimiser under node, which finds
# Debian's acorn only through NODE_PATH: a node that is not Debian's own does
# not look in /usr/share/nodejs.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# By default em++ turns every throw into an abort; the code catches what it
# throws. WebAssembly's own exceptions (every current engine has them, Safari
# since 15.2) cost far less code than em++'s JavaScript ones, which wrap every
# call that may throw. The number tests need more memory than the first
# allotment. One file holds the program with its WebAssembly inside: the
# loader of this Emscripten fails to fetch a .wasm file beside it under newer
# node versions.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1")
# Optimised for size: the page carries the program, and a phone loads it.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG" CACHE STRING "Flags of the optimised build")
