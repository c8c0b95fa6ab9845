# Helpers shared by the Windows tests: temporary folders, a clean settings store, pumping until a
# condition holds, capturing what a window draws.
orvane_win32_library(orvane_win32_testing
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_support.cpp
  DEPS foundation GTest::gtest)
if(WIN32 AND TARGET orvane_win32_testing)
  # The install folder as the Windows tests see it (through Wine's Z: drive when cross-built).
  if(CMAKE_CROSSCOMPILING)
    string(REPLACE "/" "\\\\" install_dir "Z:${CMAKE_INSTALL_PREFIX}")
  else()
    file(TO_NATIVE_PATH "${CMAKE_INSTALL_PREFIX}" install_dir)
    string(REPLACE "\\" "\\\\" install_dir "${install_dir}")
  endif()
  target_compile_definitions(orvane_win32_testing PUBLIC ORVANE_TEST_INSTALL_DIR="${install_dir}\\\\")
endif()

# Builds a collection file from a music folder (the demo and benchmarks use it).
if(WIN32)
  add_executable(make_collection ${CMAKE_CURRENT_LIST_DIR}/tools/make_collection.cpp)
  target_link_libraries(make_collection PRIVATE editor_adding editor_selective_play)
endif()
