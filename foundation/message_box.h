#pragma once
// Every message box of the suite goes through here, so that tests can see what would be shown
// and answer it without a dialog.

#include <windows.h>

#include <functional>

namespace orvane {

inline constexpr const char* kCaption = "Orvane";

int showMessage(HWND owner, const char* text, const char* caption, UINT type);

// While a hook is set, showMessage calls it instead of MessageBox and returns its answer.
using MessageBoxHook = std::function<int(HWND owner, const char* text, const char* caption, UINT type)>;
void setMessageBoxHook(MessageBoxHook hook);

}  // namespace orvane
