# Settings store, standard paths, files, shared values and named events.
target_sources(foundation_portable PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/portable/text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/portable/parts_at_once.cpp
  ${CMAKE_CURRENT_LIST_DIR}/portable/wave_blocks.cpp)

if(WIN32)
  target_sources(foundation PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/settings_store.cpp
    ${CMAKE_CURRENT_LIST_DIR}/standard_paths.cpp
    ${CMAKE_CURRENT_LIST_DIR}/message_box.cpp
    ${CMAKE_CURRENT_LIST_DIR}/file.cpp
    ${CMAKE_CURRENT_LIST_DIR}/file_helpers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/replacing_file.cpp
    ${CMAKE_CURRENT_LIST_DIR}/file_dialogs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/clipboard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/unreadable_files.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shared_value.cpp
    ${CMAKE_CURRENT_LIST_DIR}/named_event.cpp
    ${CMAKE_CURRENT_LIST_DIR}/process.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plugin_library.cpp)
endif()

orvane_test(foundation_portable_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/text_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/wave_blocks_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/pcm_sample_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/parts_at_once_test.cpp
  DEPS foundation_portable)

orvane_test(foundation_win32_tests WIN32
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/settings_store_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/standard_paths_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/replacing_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/shared_value_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/process_test.cpp
  DEPS foundation orvane_win32_testing)

if(WIN32 AND ORVANE_TESTS)
  # Second processes for the cross-process tests; the tests find them beside themselves.
  add_executable(foundation_peer ${CMAKE_CURRENT_LIST_DIR}/tests/foundation_peer.cpp)
  target_link_libraries(foundation_peer PRIVATE foundation)
  add_dependencies(foundation_win32_tests foundation_peer)
endif()
