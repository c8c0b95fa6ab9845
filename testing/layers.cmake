# The layer check: a native test that reads every include of the tree (the Windows build runs the
# same sources through the native build's test).
if(NOT WIN32)
  orvane_test(include_layers_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/include_layers_test.cpp)
endif()
