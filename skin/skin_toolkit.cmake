# The skin toolkit: skin files (portable parsing), skinned windows, bitmap buttons, tooltips and the
# shared skinned list.
orvane_portable_library(skin_portable
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/portable/region_file.cpp
    ${CMAKE_CURRENT_LIST_DIR}/portable/colour_file.cpp
    ${CMAKE_CURRENT_LIST_DIR}/portable/skin_names.cpp
    ${CMAKE_CURRENT_LIST_DIR}/portable/text_fitting.cpp
    ${CMAKE_CURRENT_LIST_DIR}/portable/picture_header.cpp)

orvane_win32_library(skin
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/skin_picture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/masked_bitmap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/skinned_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/skin_change_watch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bitmap_button.cpp
    ${CMAKE_CURRENT_LIST_DIR}/button_bar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tooltip_manager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/skinned_list.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tag_element_list.cpp
    ${CMAKE_CURRENT_LIST_DIR}/popup_menu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/popup_place.cpp
    ${CMAKE_CURRENT_LIST_DIR}/header_item_drawing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/list_view_rows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/list_view_hold.cpp
    ${CMAKE_CURRENT_LIST_DIR}/list_view_selection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_proc_hook.cpp
  DEPS foundation skin_portable)
if(TARGET skin)
  target_link_libraries(skin PUBLIC oleaut32 ole32 uuid gdi32 user32 comctl32 shell32 uxtheme)
endif()

orvane_test(skin_portable_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/region_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/colour_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/colour_roles_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/skin_names_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/list_scroll_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/text_fitting_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/picture_header_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/popup_placement_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/dpi_scale_test.cpp
  DEPS skin_portable)

if(WIN32)
  enable_language(RC)
endif()
orvane_test(skin_win32_tests WIN32
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/skin_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/window_base_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/bitmap_button_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/skin_reload_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/tooltip_manager_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/skinned_list_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/list_view_selection_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/header_item_drawing_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/window_proc_hook_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/popup_place_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/masked_bitmap_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/tag_element_list_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/skin_fixtures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/skin_test_menu.rc
  DEPS skin orvane_win32_testing)

orvane_fuzzer(skin_region_fuzzer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/region_fuzzer.cpp
  DEPS skin_portable)
orvane_fuzzer(skin_picture_header_fuzzer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/picture_header_fuzzer.cpp
  DEPS skin_portable)
orvane_fuzzer(skin_colour_fuzzer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/colour_fuzzer.cpp
  DEPS skin_portable)

if(WIN32 AND TARGET skin_win32_tests)
  # A JPEG backdrop for the picture tests, made by ImageMagick when the build is configured.
  set(test_jpeg ${CMAKE_CURRENT_BINARY_DIR}/skin_test_picture.jpg)
  find_program(ORVANE_IMAGEMAGICK_CONVERT convert)
  if(ORVANE_IMAGEMAGICK_CONVERT AND NOT EXISTS ${test_jpeg})
    execute_process(COMMAND ${ORVANE_IMAGEMAGICK_CONVERT} -size 64x48 xc:red -fill blue -type TrueColor
                            -draw "rectangle 32,0 63,47" -quality 95 ${test_jpeg})
  endif()
  string(REPLACE "/" "\\\\" test_jpeg_windows "Z:${test_jpeg}")
  target_compile_definitions(skin_win32_tests PRIVATE SKIN_TEST_JPEG="${test_jpeg_windows}")
  # The resource script finds the picture there.
  target_include_directories(skin_win32_tests PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endif()
