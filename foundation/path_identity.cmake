# Which file a path names, however it is spelled: the key of the duplicate rules.
target_sources(foundation_portable PRIVATE ${CMAKE_CURRENT_LIST_DIR}/portable/path_identity.cpp)

orvane_test(foundation_path_identity_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/path_identity_test.cpp
  DEPS foundation_portable)

orvane_fuzzer(path_identity_fuzzer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/path_identity_fuzzer.cpp
  DEPS foundation_portable)
