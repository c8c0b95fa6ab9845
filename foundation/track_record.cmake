# The track record shared by every program: its layout, its field and path helpers and the texts
# shown for its fields.
target_sources(foundation_portable PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/portable/track_record_ops.cpp
  ${CMAKE_CURRENT_LIST_DIR}/portable/track_text.cpp)

orvane_test(foundation_track_record_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/track_record_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/track_text_test.cpp
  DEPS foundation_portable)
