# The codec plug-in host.
if(WIN32)
  target_sources(foundation PRIVATE ${CMAKE_CURRENT_LIST_DIR}/codec_host.cpp)
endif()

orvane_test(foundation_codec_host_tests WIN32
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/codec_host_test.cpp
  DEPS foundation orvane_win32_testing)

if(WIN32 AND ORVANE_TESTS)
  # Small stand-in plug-ins the host tests put into a temporary "Multiplayer\Input\" folder.
  foreach(variant alpha beta bare)
    add_library(codec_host_test_${variant} SHARED ${CMAKE_CURRENT_LIST_DIR}/tests/codec_host_stub_plugin_test.cpp)
    target_include_directories(codec_host_test_${variant} PRIVATE ${ORVANE_SOURCE_ROOT})
    string(TOUPPER ${variant} upper)
    target_compile_definitions(codec_host_test_${variant} PRIVATE TEST_PLUGIN_${upper}=1)
    set_target_properties(codec_host_test_${variant} PROPERTIES PREFIX "" OUTPUT_NAME "codec_host_test_${variant}")
    if(MINGW)
      target_link_options(codec_host_test_${variant} PRIVATE -Wl,--kill-at)
    endif()
    add_dependencies(foundation_codec_host_tests codec_host_test_${variant})
  endforeach()
  # The real MPEG plug-in too (defined later, under plugins/; the generator expression waits).
  add_dependencies(foundation_codec_host_tests codec_mp3_plugin)
  target_compile_definitions(foundation_codec_host_tests PRIVATE
    ORVANE_MP3_PLUGIN="$<TARGET_FILE:codec_mp3_plugin>")
  # The copied mp3.dll needs its decoder library: the test program's own folder is searched.
  add_custom_command(TARGET foundation_codec_host_tests POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:orvane_mpg123>
            $<TARGET_FILE_DIR:foundation_codec_host_tests>)
endif()
