# The playlist model and the M3U/PLS files: the formats (portable) and their files through File.
orvane_portable_library(playlist_portable
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/portable/playlist_paths.cpp
    ${CMAKE_CURRENT_LIST_DIR}/portable/playlist_format.cpp
    ${CMAKE_CURRENT_LIST_DIR}/portable/playlist_model.cpp
    ${CMAKE_CURRENT_LIST_DIR}/portable/playlist_sort.cpp
    ${CMAKE_CURRENT_LIST_DIR}/portable/playlist_text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/portable/playlist_command_line.cpp
    ${CMAKE_CURRENT_LIST_DIR}/portable/tag_editor_rows.cpp
  DEPS foundation_portable)

orvane_win32_library(playlist_files
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/playlist_files.cpp
  DEPS suite playlist_portable)

orvane_test(playlist_portable_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/playlist_format_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/playlist_model_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/playlist_oracle_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/playlist_window_rules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/tag_editor_rows_test.cpp
  DEPS playlist_portable)
if(TARGET playlist_portable_tests)
  # Real-world samples kept outside the project; the test skips when they are not there.
  target_compile_definitions(playlist_portable_tests PRIVATE
    ORVANE_ORACLE_PLAYLISTS="${ORVANE_OUTSIDE_DATA}/playlists")
endif()

orvane_test(playlist_files_win32_tests WIN32
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/playlist_files_test.cpp
  DEPS playlist_files orvane_win32_testing)

orvane_fuzzer(playlist_read_fuzzer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/playlist_read_fuzzer.cpp
  DEPS playlist_portable)
