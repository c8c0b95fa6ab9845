# The Menu program "Menu.exe": the pop-up hub, its panels, the credits game and its sounds.
orvane_portable_library(menu_portable
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/portable/menu_geometry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/portable/eq_positions.cpp
  DEPS foundation_portable)

orvane_test(menu_portable_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/menu_geometry_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/eq_positions_test.cpp
  DEPS menu_portable)
