# The layers, lowest first. A folder of src/ may include the headers of its
# own folder and those of lower layers, never a higher layer's, nor those of
# another folder of its own layer: the front ends know nothing of each
# other. tests/, bench/ and fuzz/ mirror src/ and keep the same rule. The
# libraries' include folders and the check of every #include both read it
# here.
set(ABACUS_LAYERS
  field_model
  cost_model
  window_model
  "qt_window,win32_window,web_window"
  app)

# The place of `folder` in ABACUS_LAYERS, or -1 for a folder of no layer.
function(abacus_layer_rank folder result)
  set(rank 0)
  foreach(layer IN LISTS ABACUS_LAYERS)
    string(REPLACE "," ";" folders "${layer}")
    if(folder IN_LIST folders)
      set(${result} ${rank} PARENT_SCOPE)
      return()
    endif()
    math(EXPR rank "${rank} + 1")
  endforeach()
  set(${result} -1 PARENT_SCOPE)
endfunction()

# Gives `target`, the library of src/<folder>, that folder's headers alone,
# as "<folder>/...": a lower layer's come with the library that it links,
# and a higher layer's are not found at all. The folder is reached through a
# link of its own, so the include folder holds nothing else.
function(abacus_expose_layer_headers target folder)
  set(headers ${PROJECT_BINARY_DIR}/layer_headers/${folder})
  file(MAKE_DIRECTORY ${headers})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${headers}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${headers})
endfunction()

# Every #include of the source tree read against the layers, and the same
# check shown failing on a tree whose cost model includes the window model.
# The checks write no result file of test counts (as the build tests do not).
function(abacus_add_layer_tests)
  set(check ${PROJECT_SOURCE_DIR}/cmake/check_layer_includes.cmake)
  add_test(NAME Layers.NoFolderIncludesAHigherLayer
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -P ${check})
  set(fixture ${PROJECT_SOURCE_DIR}/cmake/layer_check_fixture)
  add_test(NAME Layers.AnIncludeOfAHigherLayerFailsTheCheck
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${fixture} -P ${check})
  set_tests_properties(Layers.AnIncludeOfAHigherLayerFailsTheCheck PROPERTIES
    PASS_REGULAR_EXPRESSION
    "src/cost_model/reads_the_window_model.h:4: cost_model includes \"window_model/price_list.h\".*tests/qt_window/reads_another_front_end.cpp:3: qt_window includes \"win32_window/main_window.h\""
    FAIL_REGULAR_EXPRESSION "reads_lower_layers|keep to the layers")
  set_tests_properties(Layers.NoFolderIncludesAHigherLayer Layers.AnIncludeOfAHigherLayerFailsTheCheck
    PROPERTIES LABELS build)
endfunction()
