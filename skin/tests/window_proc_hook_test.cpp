// The window procedure hook on a real list view under Wine: what its handler sees, what it passes
// on, and the list working on once the hook is released, replaced in front of or its window gone.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <vector>

#include "skin/window_proc_hook.h"

namespace orvane {
namespace {

struct Seen {
  std::vector<UINT> messages;
  bool swallowWheel = false;
};

LRESULT record(void* owner, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* seen = static_cast<Seen*>(owner);
  seen->messages.push_back(message);
  if (message == WM_MOUSEWHEEL && seen->swallowWheel) return 7;
  return WindowProcHook::callNext(window, message, wParam, lParam);
}

LRESULT CALLBACK inFront(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  return ::DefSubclassProc(window, message, wParam, lParam);
}

bool sawMessage(const Seen& seen, UINT message) {
  for (UINT m : seen.messages)
    if (m == message) return true;
  return false;
}

class WindowProcHookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    list_ = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_POPUP | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, 0, 0, 200, 200,
                            nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(list_, nullptr);
    original_ = GetWindowLongPtrW(list_, GWLP_WNDPROC);
    ListView_SetItemCountEx(list_, 50, LVSICF_NOINVALIDATEALL);
  }
  void TearDown() override {
    if (list_) DestroyWindow(list_);
  }

  HWND list_ = nullptr;
  LONG_PTR original_ = 0;
};

TEST_F(WindowProcHookTest, HandlerSeesMessagesAndTheListAnswersTheRest) {
  Seen seen;
  WindowProcHook hook;
  ASSERT_TRUE(hook.install(list_, &record, &seen));
  EXPECT_FALSE(WindowProcHook().install(list_, &record, &seen)) << "one hook a window";
  EXPECT_TRUE(IsWindowUnicode(list_)) << "the list's text messages stay Unicode";
  EXPECT_EQ(ListView_GetItemCount(list_), 50);
  ListView_SetItemState(list_, 3, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(ListView_GetNextItem(list_, -1, LVNI_SELECTED), 3);
  EXPECT_TRUE(sawMessage(seen, LVM_SETITEMSTATE));
  seen.swallowWheel = true;
  EXPECT_EQ(SendMessageW(list_, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0), 7);

  hook.release();
  EXPECT_EQ(GetWindowLongPtrW(list_, GWLP_WNDPROC), original_) << "the list's own procedure is back";
  seen.messages.clear();
  EXPECT_EQ(ListView_GetItemCount(list_), 50);
  EXPECT_TRUE(seen.messages.empty());
  EXPECT_TRUE(hook.install(list_, &record, &seen)) << "a released window can be hooked again";
}

// A subclass put in front after the hook keeps its place; the released hook only passes on.
TEST_F(WindowProcHookTest, ReleasedBehindAnotherSubclassPassesMessagesOn) {
  Seen seen;
  auto hook = std::make_unique<WindowProcHook>();
  ASSERT_TRUE(hook->install(list_, &record, &seen));
  ASSERT_TRUE(SetWindowSubclass(list_, &inFront, 1, 0));
  hook.reset();
  seen.messages.clear();
  ListView_SetItemState(list_, 8, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(ListView_GetNextItem(list_, -1, LVNI_SELECTED), 8);
  EXPECT_TRUE(seen.messages.empty());
  RemoveWindowSubclass(list_, &inFront, 1);
  EXPECT_EQ(ListView_GetItemCount(list_), 50);
}

TEST_F(WindowProcHookTest, EndsWithItsWindowAfterItsLastMessage) {
  Seen seen;
  WindowProcHook hook;
  ASSERT_TRUE(hook.install(list_, &record, &seen));
  DestroyWindow(list_);
  list_ = nullptr;
  EXPECT_TRUE(sawMessage(seen, WM_NCDESTROY));
  EXPECT_EQ(hook.window(), nullptr);
  HWND next = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_POPUP | LVS_REPORT, 0, 0, 50, 50, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(hook.install(next, &record, &seen)) << "the hook is free for another window";
  DestroyWindow(next);
}

}  // namespace
}  // namespace orvane
