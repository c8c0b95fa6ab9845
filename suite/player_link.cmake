# The player link (the common set of named events and shared values, starting the player) and
# the program starters.
if(WIN32)
  target_sources(suite PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/player_link.cpp
    ${CMAKE_CURRENT_LIST_DIR}/program_starters.cpp)
endif()

orvane_test(player_link_win32_tests WIN32
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/player_link_test.cpp
  DEPS suite orvane_win32_testing)

if(WIN32 AND ORVANE_TESTS)
  # Second programs for the cross-process tests; the tests find them beside themselves.
  add_executable(player_start_peer ${CMAKE_CURRENT_LIST_DIR}/tests/player_start_peer.cpp)
  target_link_libraries(player_start_peer PRIVATE suite)
  add_executable(tiny_player ${CMAKE_CURRENT_LIST_DIR}/tests/tiny_player.cpp)
  target_link_libraries(tiny_player PRIVATE suite)
  # The foundation's own peer, built beside these tests too.
  add_executable(suite_foundation_peer ${ORVANE_SOURCE_ROOT}/foundation/tests/foundation_peer.cpp)
  target_link_libraries(suite_foundation_peer PRIVATE foundation)
  set_target_properties(suite_foundation_peer PROPERTIES OUTPUT_NAME foundation_peer)
  add_dependencies(player_link_win32_tests player_start_peer tiny_player suite_foundation_peer)
endif()
