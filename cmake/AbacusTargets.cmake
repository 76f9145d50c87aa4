# One GoogleTest executable per area, registered with CTest case by case.
# Extra arguments after LIBRARIES are linked; LABELS go onto every case.
# A cross build registers each executable as one test instead: starting the
# emulator once per case would cost more than the cases. Each run then writes
# its counts to test-results/<name>.xml, which scripts/test-platforms reads.
function(abacus_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;LABELS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gmock GTest::gtest_main)
  # Test files spend most of their compile time in the same GoogleTest and
  # standard headers; compiling a few of them as one file parses those once.
  # Only test files: a program's own file that a test compiles again stays a
  # file of its own, optimised as the program builds it.
  if(ABACUS_UNITY_TEST_BUILDS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
  foreach(source IN LISTS ARG_SOURCES)
    if(source MATCHES "^${PROJECT_SOURCE_DIR}/src/")
      set_source_files_properties(${source} TARGET_DIRECTORY ${name} PROPERTIES
        SKIP_UNITY_BUILD_INCLUSION ON
        COMPILE_OPTIONS "$<$<CONFIG:Release>:${ABACUS_PROGRAM_OPTIMISATION_RELEASE}>")
    endif()
  endforeach()
  # Under node a WebAssembly test writes its result file to the real disk,
  # and its exit code is main's.
  if(EMSCRIPTEN)
    target_link_options(${name} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1)
  endif()
  if(ABACUS_ONE_TEST_PER_EXECUTABLE)
    # A relative path: wine does not map absolute Unix paths for the program.
    add_test(NAME ${name}
      COMMAND ${name} --gtest_output=xml:test-results/${name}.xml
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    # A program that printed no GoogleTest summary did not run, whatever its
    # exit code: wine exits with 0 when it cannot start a program at all.
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}" ENVIRONMENT "${ARG_ENVIRONMENT}"
      PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] [0-9]+ tests?\\."
      FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\]")
    return()
  endif()
  set(properties)
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  if(ARG_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT "${ARG_ENVIRONMENT}")
  endif()
  if(properties)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ${properties})
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()

# A Google Benchmark executable; not run by CTest.
function(abacus_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
endfunction()

# A libFuzzer target; with ABACUS_FUZZERS everything is compiled with
# -fsanitize=fuzzer-no-link (and the fuzz preset adds ABACUS_SANITIZE), and
# the fuzzer itself links the libFuzzer main.
function(abacus_add_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()

# Writes a header that defines `macro` as a raw string literal holding `text`
# byte for byte, so that a build setting with quotes, backslashes or any
# other character reaches the program as typed. The header is rewritten only
# when the text changes, so an unchanged setting rebuilds nothing.
function(abacus_text_header header macro text)
  set(delimiter "abacus_text")
  string(FIND "${text}" ")${delimiter}\"" end_in_text)
  if(NOT end_in_text EQUAL -1)
    message(FATAL_ERROR "${macro} cannot hold the characters )${delimiter}\"")
  endif()
  if(text MATCHES "[\r\n]")
    message(FATAL_ERROR "${macro} must be one line")
  endif()
  file(WRITE "${header}.new"
    "// Written by CMake from the build setting ${macro}.\n"
    "#pragma once\n"
    "#define ${macro} R\"${delimiter}(${text})${delimiter}\"\n")
  file(COPY_FILE "${header}.new" "${header}" ONLY_IF_DIFFERENT)
  file(REMOVE "${header}.new")
endfunction()
