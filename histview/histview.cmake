# Histview: the recently played lists (portable) and the window program.
orvane_portable_library(histview_portable
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/portable/history_lists.cpp
  DEPS foundation_portable)

orvane_test(histview_portable_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/history_lists_test.cpp
  DEPS histview_portable)

orvane_fuzzer(history_lists_fuzzer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/history_lists_fuzzer.cpp
  DEPS histview_portable)

# The window, the program and its tests under Wine.
orvane_win32_library(histview_window
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/histview_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/histview_app.cpp
  DEPS histview_portable skin suite)
if(WIN32)
  enable_language(RC)
endif()
orvane_program(histview
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/main.cpp ${CMAKE_CURRENT_LIST_DIR}/histview.rc
  DEPS histview_window
  OUTPUT_NAME Histview)
orvane_test(histview_win32_tests WIN32
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/histview_window_test.cpp ${CMAKE_CURRENT_LIST_DIR}/histview.rc
  DEPS histview_window orvane_win32_testing)
if(TARGET histview_win32_tests)
  add_dependencies(histview_win32_tests histview)
endif()
