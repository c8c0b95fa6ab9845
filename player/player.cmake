# The player program "amp.exe": a portable playback core and the Win32 program around it.
orvane_portable_library(player_portable
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/portable/track_timeline.cpp
    ${CMAKE_CURRENT_LIST_DIR}/portable/sound_shaping.cpp
    ${CMAKE_CURRENT_LIST_DIR}/portable/player_options.cpp
    ${CMAKE_CURRENT_LIST_DIR}/portable/play_history.cpp
    ${CMAKE_CURRENT_LIST_DIR}/portable/lookout_schedule.cpp
    ${CMAKE_CURRENT_LIST_DIR}/portable/loudness_meter.cpp
  DEPS foundation_portable)

orvane_test(player_portable_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/track_timeline_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/sound_shaping_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/player_options_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/play_history_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/lookout_schedule_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/loudness_meter_test.cpp
  DEPS player_portable)

orvane_program(amp
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/amp_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/player.cpp
    ${CMAKE_CURRENT_LIST_DIR}/amp_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/track_output.cpp
    ${CMAKE_CURRENT_LIST_DIR}/visual_outputs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/queue_files.cpp
    ${CMAKE_CURRENT_LIST_DIR}/open_music_dialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/folder_lookout.cpp
  DEPS player_portable editor_adding_portable suite winmm
  OUTPUT_NAME amp)

orvane_test(player_win32_tests WIN32
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/player_test.cpp
  DEPS suite orvane_win32_testing)
if(WIN32 AND TARGET player_win32_tests)
  # The tests start the installed player with the installed codec plug-ins.
  add_dependencies(player_win32_tests amp)
  if(TARGET player_start_peer)
    # Asks for the player as the programs do (ensurePlayerRunning), from a second process.
    add_dependencies(player_win32_tests player_start_peer)
    target_compile_definitions(player_win32_tests PRIVATE PLAYER_PEER="$<TARGET_FILE_NAME:player_start_peer>"
                                                          PLAYER_PEER_DIR="$<TARGET_FILE_DIR:player_start_peer>")
  endif()
  # FLAC and Ogg Vorbis tracks of a minute, made at build time.
  find_program(ORVANE_SOX sox)
  if(ORVANE_SOX)
    set(fixtures ${CMAKE_CURRENT_BINARY_DIR}/player-fixtures)
    add_custom_command(OUTPUT ${fixtures}/minute.flac ${fixtures}/minute.ogg
      COMMAND ${CMAKE_COMMAND} -E make_directory ${fixtures}
      COMMAND ${ORVANE_SOX} -n -r 8000 -c 1 ${fixtures}/minute.flac trim 0 60
      COMMAND ${ORVANE_SOX} -n -r 8000 -c 1 ${fixtures}/minute.ogg trim 0 60
      VERBATIM)
    add_custom_target(player_fixtures DEPENDS ${fixtures}/minute.flac ${fixtures}/minute.ogg)
    add_dependencies(player_win32_tests player_fixtures)
    string(REPLACE "/" "\\\\" fixtures_windows "Z:${fixtures}")
    target_compile_definitions(player_win32_tests PRIVATE PLAYER_FIXTURES="${fixtures_windows}\\\\")
  endif()
  # A sweep in each decoded format, made for the plug-ins' decoder tests.
  if(TARGET codec_decoder_fixtures)
    add_dependencies(player_win32_tests codec_decoder_fixtures)
    string(REPLACE "/" "\\\\" decoded_windows "Z:${ORVANE_DECODER_FIXTURE_DIR}")
    target_compile_definitions(player_win32_tests PRIVATE PLAYER_DECODED_FIXTURES="${decoded_windows}\\\\")
  endif()
  set_tests_properties(player_win32_tests PROPERTIES
    ENVIRONMENT "ALSA_CONFIG_PATH=/usr/share/alsa/alsa.conf:${ORVANE_SOURCE_ROOT}/testing/null_sound.asoundrc")
endif()

orvane_fuzzer(player_sound_fuzzer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/player_sound_fuzzer.cpp
  DEPS player_portable)

orvane_benchmark(player_sound_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench/sound_shaping_bench.cpp
  DEPS player_portable)

# The player's CPU time while playing under Wine (scripts/player-cpu-bench.sh).
if(WIN32 AND ORVANE_TESTS)
  add_executable(player_cpu_bench ${CMAKE_CURRENT_LIST_DIR}/bench/player_cpu_bench.cpp)
  target_link_libraries(player_cpu_bench PRIVATE suite orvane_win32_testing)
  add_dependencies(player_cpu_bench amp)
endif()
