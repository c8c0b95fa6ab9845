# The standard genre names.
target_sources(foundation_portable PRIVATE ${CMAKE_CURRENT_LIST_DIR}/portable/genre_names.cpp)

orvane_test(foundation_genre_names_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/genre_names_test.cpp
  DEPS foundation_portable)
