# The Menu program "Menu.exe": the pop-up hub, its panels, the credits game and its sounds.
orvane_portable_library(menu_portable
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/portable/menu_geometry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/portable/eq_positions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/portable/box_number.cpp
    ${CMAKE_CURRENT_LIST_DIR}/portable/multiplayer_display.cpp
    ${CMAKE_CURRENT_LIST_DIR}/portable/credits_game.cpp
  DEPS foundation_portable)

orvane_test(menu_portable_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/menu_geometry_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/eq_positions_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/box_number_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/multiplayer_display_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/credits_game_test.cpp
  DEPS menu_portable)

# The windows, the program and its tests under Wine.
orvane_win32_library(menu_windows
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/message_loop.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu_panel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sound_outputs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/amp_panel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/eq_panel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/number_box.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shown_flag.cpp
    ${CMAKE_CURRENT_LIST_DIR}/check_list.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plugins_panel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/skins_panel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/multiplayer_panel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wave_out_device.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sound_player.cpp
    ${CMAKE_CURRENT_LIST_DIR}/credits_pictures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/credits_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu_app.cpp
  DEPS menu_portable skin suite winmm)
orvane_program(menu
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  DEPS menu_windows
  OUTPUT_NAME Menu)
orvane_test(menu_win32_tests WIN32
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/menu_window_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/amp_panel_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/eq_panel_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/plugins_panel_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/skins_panel_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/multiplayer_panel_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/sound_player_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/credits_window_test.cpp
  DEPS menu_windows orvane_win32_testing)
if(TARGET menu_win32_tests)
  # Wine's sound driver reads this too: without a card the wave-out tests would only be skipped.
  set_tests_properties(menu_win32_tests PROPERTIES ENVIRONMENT
    "ALSA_CONFIG_PATH=/usr/share/alsa/alsa.conf:${ORVANE_SOURCE_ROOT}/testing/null_sound.asoundrc")
  add_dependencies(menu_win32_tests menu)
endif()
if(TARGET menu_win32_tests)
  # A plug-in whose options page only signals, built beside the tests.
  add_library(menu_options_page_probe SHARED ${CMAKE_CURRENT_LIST_DIR}/tests/options_page_probe.cpp)
  set_target_properties(menu_options_page_probe PROPERTIES PREFIX "" OUTPUT_NAME options_page_probe)
  target_link_options(menu_options_page_probe PRIVATE -Wl,--kill-at)
  add_dependencies(menu_win32_tests menu_options_page_probe)
endif()

# The six sounds of the credits game, made at build time (none is kept as audio in the tree) and
# installed in "menusounds\\". They share one wave format, so the sound player reuses its devices.
if(WIN32)
  find_program(ORVANE_SOX sox)
  if(ORVANE_SOX)
    set(sound_dir ${CMAKE_CURRENT_BINARY_DIR}/menusounds)
    set(sound_format -r 22050 -c 1 -b 16)
    set(menu_sounds
      "Shoot.wav|synth 0.12 square 1400-500 vol 0.35"
      "Killship.wav|synth 0.28 brownnoise fade 0 0.28 0.2 vol 0.6"
      "AlienShoot.wav|synth 0.16 sine 300-900 vol 0.4"
      "Die.wav|synth 0.7 square 400-60 fade 0 0.7 0.4 vol 0.45"
      "move1.wav|synth 0.07 square 110 vol 0.35"
      "move2.wav|synth 0.07 square 82 vol 0.35")
    set(sound_files)
    foreach(entry IN LISTS menu_sounds)
      string(REPLACE "|" ";" parts "${entry}")
      list(GET parts 0 name)
      list(GET parts 1 effects)
      separate_arguments(effects)
      add_custom_command(OUTPUT ${sound_dir}/${name}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${sound_dir}
        COMMAND ${ORVANE_SOX} -n ${sound_format} ${sound_dir}/${name} ${effects}
        COMMENT "Menu sound ${name}" VERBATIM)
      list(APPEND sound_files ${sound_dir}/${name})
    endforeach()
    add_custom_target(menu_sounds ALL DEPENDS ${sound_files})
    orvane_installed_target(menu_sounds)
    install(FILES ${sound_files} DESTINATION menusounds)
  else()
    message(WARNING "sox not found: the credits game's sounds are not made")
  endif()
endif()

# Speed: the Wine program and the native curve benchmark, run by scripts/menu-bench.sh, never by CI.
if(WIN32 AND ORVANE_TESTS)
  add_executable(menu_speed_bench ${CMAKE_CURRENT_LIST_DIR}/bench/menu_speed_bench.cpp)
  target_link_libraries(menu_speed_bench PRIVATE menu_windows orvane_win32_testing)
  add_dependencies(menu_speed_bench menu)
endif()
orvane_benchmark(menu_eq_curve_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench/eq_curve_bench.cpp DEPS menu_portable)
