# The same source builds the same bytes, wherever it is checked out and
# whenever it is built, so that anyone can check a published program against
# this source (scripts/test-reproducible).

# No checkout or build folder reaches the program (through __FILE__ or debug
# information). Where the build folder lies inside the source folder, the
# later, longer mapping is the one GCC applies. Debug builds keep the real
# folders, where the debugger finds the sources.
add_compile_options(
  "$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>"
  "$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>")

# The PE header's link time would make every .exe unique.
if(WIN32)
  add_link_options(LINKER:--no-insert-timestamp)
endif()

# The time that stands for this source, for tools that would otherwise stamp
# files with the time of the checkout or of the build.
execute_process(
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/source-date-epoch
  OUTPUT_VARIABLE ABACUS_SOURCE_DATE_EPOCH
  OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
