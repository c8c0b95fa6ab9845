# The window and dialog base every program and plug-in builds its windows on, and dialog
# templates made in memory.
if(WIN32)
  target_sources(foundation PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/window_base.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialog_template.cpp)
endif()
