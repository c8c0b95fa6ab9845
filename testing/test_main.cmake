# The main every test program links: skipped tests make ctest say "Skipped" (exit code 77).
if(ORVANE_TESTS)
  add_library(orvane_test_main STATIC ${CMAKE_CURRENT_LIST_DIR}/portable/test_main.cpp)
  target_link_libraries(orvane_test_main PUBLIC GTest::gtest)
endif()
