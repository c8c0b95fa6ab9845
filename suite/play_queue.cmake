# The play queue and the player commands: queue blocks, the queue list rows and the random pick
# (portable), the commands on the queue files (Win32).
orvane_portable_library(play_queue_portable
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/portable/queue_list.cpp
    ${CMAKE_CURRENT_LIST_DIR}/portable/random_pick.cpp
  DEPS foundation_portable playlist_portable)

if(WIN32)
  target_sources(suite PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/held_file.cpp
    ${CMAKE_CURRENT_LIST_DIR}/play_queue.cpp)
endif()

orvane_test(play_queue_portable_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/play_queue_portable_test.cpp
  DEPS play_queue_portable)

orvane_test(play_queue_win32_tests WIN32
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/play_queue_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/held_file_test.cpp
  DEPS suite orvane_win32_testing)

if(WIN32 AND ORVANE_TESTS)
  # Started several times at once by the test, to append to one queue file together.
  add_executable(queue_appender ${CMAKE_CURRENT_LIST_DIR}/tests/queue_appender.cpp)
  target_link_libraries(queue_appender PRIVATE suite)
  # Takes from the queue files until the test kills it.
  add_executable(queue_taker ${CMAKE_CURRENT_LIST_DIR}/tests/queue_taker.cpp)
  target_link_libraries(queue_taker PRIVATE suite)
  add_dependencies(play_queue_win32_tests queue_appender queue_taker)
  # By hand under Wine: what one take from a long queue costs beside moving every block.
  add_executable(queue_take_bench ${CMAKE_CURRENT_LIST_DIR}/bench/queue_take_bench.cpp)
  target_link_libraries(queue_take_bench PRIVATE suite orvane_win32_testing)
endif()

orvane_fuzzer(queue_files_fuzzer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/queue_files_fuzzer.cpp
  DEPS play_queue_portable)
