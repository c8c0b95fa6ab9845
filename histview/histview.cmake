# Histview: the recently played lists (portable) and the window program.
orvane_portable_library(histview_portable
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/portable/history_lists.cpp
  DEPS foundation_portable)

orvane_test(histview_portable_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/history_lists_test.cpp
  DEPS histview_portable)

orvane_fuzzer(history_lists_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/history_lists_fuzz.cpp
  DEPS histview_portable)
