#include "foundation/process.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// A busy loop that pumps must not take the quit its thread's message loop waits for.
TEST(PumpMessages, LeavesAQuitForTheThreadsMessageLoop) {
  ::PostQuitMessage(7);
  pumpMessages();
  pumpMessages();  // a second pump neither loops on the quit nor loses it
  MSG message{};
  ASSERT_TRUE(::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(message.wParam, 7u);
}

}  // namespace
}  // namespace orvane
