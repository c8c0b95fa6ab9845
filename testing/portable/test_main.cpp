// The main of every test program. A run whose tests all passed but some skipped (outside data
// missing, a tool not installed) ends with kSkippedExitCode, which ctest reports as skipped
// rather than passed; a failure still ends with 1.
#include <gtest/gtest.h>

namespace {
constexpr int kSkippedExitCode = 77;
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  if (result == 0 && ::testing::UnitTest::GetInstance()->skipped_test_count() > 0) return kSkippedExitCode;
  return result;
}
