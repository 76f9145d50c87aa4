# The header-only libraries that stand in for the standard library's
# floating-point from_chars and to_chars: fast_float (Debian's
# libfast-float-dev) and Dragonbox (libdragonbox-dev), taken from the build
# machine whatever the target. Only their own folders reach the include
# path, through links in the build tree: the host's system headers beside
# them must stay out of a cross build.
function(abacus_use_decimal_conversion_libraries target)
  file(GLOB dragonbox_folders /usr/include/dragonbox-* /usr/local/include/dragonbox-*)
  find_path(ABACUS_FAST_FLOAT_INCLUDE_DIR fast_float/fast_float.h
    HINTS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH)
  find_path(ABACUS_DRAGONBOX_INCLUDE_DIR dragonbox/dragonbox.h
    HINTS ${dragonbox_folders} NO_CMAKE_FIND_ROOT_PATH)
  if(NOT ABACUS_FAST_FLOAT_INCLUDE_DIR OR NOT ABACUS_DRAGONBOX_INCLUDE_DIR)
    message(FATAL_ERROR "This standard library cannot convert doubles to and from decimal "
      "text; fast_float and Dragonbox stand in. On Debian, install libfast-float-dev and "
      "libdragonbox-dev (scripts/install-dependencies --developer does).")
  endif()
  set(headers ${CMAKE_BINARY_DIR}/decimal_conversion_libraries)
  file(MAKE_DIRECTORY ${headers})
  file(CREATE_LINK ${ABACUS_FAST_FLOAT_INCLUDE_DIR}/fast_float ${headers}/fast_float SYMBOLIC)
  file(CREATE_LINK ${ABACUS_DRAGONBOX_INCLUDE_DIR}/dragonbox ${headers}/dragonbox SYMBOLIC)
  target_include_directories(${target} SYSTEM PRIVATE ${headers})
endfunction()
