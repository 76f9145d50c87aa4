# An optimised build compiles the tests' own code for a quick build rather
# than a fast run: the optimiser's passes over GoogleTest's expanded macros
# take most of such a build's time, and the tests spend theirs in the
# program's code, which keeps the build's own flags. The exception is a
# processor that evaluates double arithmetic in wider registers (x87,
# FLT_EVAL_METHOD 2): there an inline function of the core compiled into a
# test could round differently at another optimisation level, so its tests
# keep the build's flags too. Elsewhere the arithmetic is IEEE double at
# every level (contraction is off everywhere).
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([[
#include <cfloat>
#if FLT_EVAL_METHOD != 0
#error double arithmetic in wider registers
#endif
int main() { return 0; }
]] ABACUS_DOUBLE_ARITHMETIC_IN_DOUBLES)

# A build whose tests are compiled but never run (a platform that this
# machine cannot run) needs no care for how they round.
option(ABACUS_TESTS_COMPILED_ONLY
  "The tests are only compiled, never run: compile them quickly" OFF)

# Emscripten's compiler driver takes no -Og.
set(quick_optimisation -Og)
if(EMSCRIPTEN)
  set(quick_optimisation -O1)
endif()
string(REGEX REPLACE "(^| )-O[0-9sz]?( |$)" "\\1${quick_optimisation}\\2"
  ABACUS_QUICK_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
set(ABACUS_TEST_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
if(ABACUS_DOUBLE_ARITHMETIC_IN_DOUBLES OR ABACUS_TESTS_COMPILED_ONLY)
  set(ABACUS_TEST_FLAGS_RELEASE "${ABACUS_QUICK_FLAGS_RELEASE}")
endif()
# The program's optimisation level alone, for a program's own file that a
# test compiles again.
string(REGEX MATCH "-O[0-9sz]?" ABACUS_PROGRAM_OPTIMISATION_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")

# add_subdirectory for a folder of tests: its targets take the tests' flags,
# and nothing outside it does.
function(abacus_add_test_directory)
  set(CMAKE_CXX_FLAGS_RELEASE "${ABACUS_TEST_FLAGS_RELEASE}")
  add_subdirectory(${ARGV})
endfunction()
