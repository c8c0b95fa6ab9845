# Target helpers shared by every folder. Portable libraries build everywhere; Win32 libraries,
# programs and plug-ins only for Windows; tests run natively or through Wine.

set(ORVANE_SOURCE_ROOT ${CMAKE_CURRENT_SOURCE_DIR})

if(CMAKE_CXX_COMPILER_ID MATCHES "Clang|GNU")
  add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
endif()

if(ORVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(ORVANE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(WIN32)
  add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)
  if(MINGW)
    # Every .exe and .dll must run without extra runtime DLLs beside it.
    add_link_options(-static -static-libgcc -static-libstdc++)
  elseif(MSVC)
    set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")
    add_compile_options(/utf-8 /permissive-)
  endif()
endif()

# A static library that sees the project's headers from its root and passes its dependencies on.
function(_orvane_static_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${ORVANE_SOURCE_ROOT})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
endfunction()

# orvane_portable_library(name SOURCES ... [DEPS ...])
function(orvane_portable_library name)
  # Builds natively as well; the include-layer test refuses a Windows header in its sources.
  _orvane_static_library(${name} ${ARGN})
endfunction()

# orvane_win32_library(name SOURCES ... [DEPS ...])
function(orvane_win32_library name)
  if(WIN32)
    _orvane_static_library(${name} ${ARGN})
  endif()
endfunction()

# orvane_version_resource(target file-name type description): the Windows version resource
# (company, product, version, file description) that Explorer and installers show.
function(orvane_version_resource target file_name type description)
  set(ORVANE_FILE_NAME "${file_name}")
  set(ORVANE_FILE_TYPE "${type}")
  set(ORVANE_FILE_DESCRIPTION "${description}")
  set(rc "${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc")
  configure_file("${ORVANE_SOURCE_ROOT}/cmake/version.rc.in" "${rc}" @ONLY)
  target_sources(${target} PRIVATE "${rc}")
endfunction()

# orvane_program(name SOURCES ... [DEPS ...] [CONSOLE] [DESTINATION dir])
function(orvane_program name)
  if(NOT WIN32)
    return()
  endif()
  cmake_parse_arguments(A "CONSOLE" "DESTINATION;OUTPUT_NAME" "SOURCES;DEPS" ${ARGN})
  if(A_CONSOLE)
    add_executable(${name} ${A_SOURCES})
  else()
    add_executable(${name} WIN32 ${A_SOURCES})
  endif()
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  if(A_OUTPUT_NAME)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME ${A_OUTPUT_NAME})
  else()
    set(A_OUTPUT_NAME ${name})
  endif()
  orvane_version_resource(${name} "${A_OUTPUT_NAME}.exe" VFT_APP "Orvane ${A_OUTPUT_NAME}")
  if(NOT A_DESTINATION)
    set(A_DESTINATION ".")
  endif()
  install(TARGETS ${name} RUNTIME DESTINATION "${A_DESTINATION}")
  set_property(GLOBAL APPEND PROPERTY ORVANE_INSTALLED_TARGETS ${name})
endfunction()

# orvane_plugin(name SOURCES ... [DEPS ...] DESTINATION dir OUTPUT_NAME file)
function(orvane_plugin name)
  if(NOT WIN32)
    return()
  endif()
  cmake_parse_arguments(A "" "DESTINATION;OUTPUT_NAME" "SOURCES;DEPS" ${ARGN})
  add_library(${name} SHARED ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${A_OUTPUT_NAME})
  orvane_version_resource(${name} "${A_OUTPUT_NAME}.dll" VFT_DLL "Orvane ${A_OUTPUT_NAME} plug-in")
  if(MINGW)
    # Plain export names ("WhatFormats"), no stdcall decoration.
    target_link_options(${name} PRIVATE -Wl,--kill-at)
  endif()
  install(TARGETS ${name} RUNTIME DESTINATION "${A_DESTINATION}" LIBRARY DESTINATION "${A_DESTINATION}")
  set_property(GLOBAL APPEND PROPERTY ORVANE_INSTALLED_TARGETS ${name})
endfunction()

# orvane_test(name SOURCES ... [DEPS ...] [WIN32]) — a GoogleTest binary, run once by ctest.
# It is reported skipped when any of its tests skipped and none failed.
# WIN32 tests exist only in the Windows build and run through Wine; the others run in both builds.
function(orvane_test name)
  if(NOT ORVANE_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "WIN32" "" "SOURCES;DEPS;LABELS" ${ARGN})
  if(A_WIN32 AND NOT WIN32)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gmock orvane_test_main)
  target_include_directories(${name} PRIVATE ${ORVANE_SOURCE_ROOT})
  target_compile_definitions(${name} PRIVATE ORVANE_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/testdata"
                                              ORVANE_SOURCE_ROOT="${ORVANE_SOURCE_ROOT}")
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  # A program whose tests passed but some skipped ends with 77 (testing/portable/test_main.cpp).
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
  if(A_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${A_LABELS}")
  endif()
endfunction()

# orvane_fuzzer(name SOURCES ... [DEPS ...]) — a libFuzzer target (native build with ORVANE_FUZZ).
# Its seed corpus, if any, lives in fuzz/corpus/<name>/ beside the sources.
function(orvane_fuzzer name)
  if(NOT ORVANE_FUZZ OR WIN32)
    return()
  endif()
  if(NOT name MATCHES "_fuzzer$")
    message(FATAL_ERROR "orvane_fuzzer(${name}): a fuzz target's name ends in _fuzzer")
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  target_include_directories(${name} PRIVATE ${ORVANE_SOURCE_ROOT})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY ORVANE_FUZZERS "${name}|$<TARGET_FILE:${name}>|${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${name}")
endfunction()

# orvane_benchmark(name SOURCES ... [DEPS ...]) — a Google Benchmark binary (bench preset).
function(orvane_benchmark name)
  if(NOT ORVANE_BENCHMARKS OR WIN32)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${ORVANE_SOURCE_ROOT})
  set_property(GLOBAL APPEND PROPERTY ORVANE_BENCHMARK_PROGRAMS "$<TARGET_FILE:${name}>")
endfunction()

# Written at the end of configuration: the fuzz targets that scripts/fuzz.sh runs and the
# benchmark programs that scripts/bench.sh runs.
function(orvane_write_fuzzer_list)
  get_property(list GLOBAL PROPERTY ORVANE_FUZZERS)
  string(REPLACE ";" "\n" text "${list}")
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/fuzzers.txt CONTENT "${text}\n")
  get_property(list GLOBAL PROPERTY ORVANE_BENCHMARK_PROGRAMS)
  string(REPLACE ";" "\n" text "${list}")
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/benchmarks.txt CONTENT "${text}\n")
endfunction()

# Includes every *.cmake fragment of the calling folder and adds every sub-folder that has a
# CMakeLists.txt, so each area of a subsystem keeps its targets in its own file.
macro(orvane_include_areas)
  file(GLOB _orvane_fragments CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cmake)
  foreach(_orvane_fragment IN LISTS _orvane_fragments)
    include(${_orvane_fragment})
  endforeach()
  file(GLOB _orvane_children CONFIGURE_DEPENDS LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(_orvane_child IN LISTS _orvane_children)
    if(IS_DIRECTORY ${_orvane_child} AND EXISTS ${_orvane_child}/CMakeLists.txt)
      add_subdirectory(${_orvane_child})
    endif()
  endforeach()
endmacro()

# orvane_installed_target(name): a target that `cmake --install` needs built (a program, a plug-in,
# generated files). Programs and plug-ins register themselves; other generated parts call this.
function(orvane_installed_target name)
  set_property(GLOBAL APPEND PROPERTY ORVANE_INSTALLED_TARGETS ${name})
endfunction()

# The target `installed_programs` builds what the install folder holds and nothing else (no
# tests, no benchmarks), so the demo can start without building the test programs.
function(orvane_add_installed_programs_target)
  get_property(targets GLOBAL PROPERTY ORVANE_INSTALLED_TARGETS)
  add_custom_target(installed_programs DEPENDS ${targets})
endfunction()
