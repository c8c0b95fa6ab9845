#include "foundation/window_base.h"

namespace orvane {

WindowBase::~WindowBase() { destroyWindow(); }

bool WindowBase::registerClass(WNDCLASSEXA windowClass) {
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = &WindowBase::windowProc;
  if (windowClass.hInstance == nullptr) windowClass.hInstance = ::GetModuleHandleA(nullptr);
  if (::RegisterClassExA(&windowClass) != 0) return true;
  return ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

bool WindowBase::createWindow(DWORD exStyle, const char* className, const char* title, DWORD style, int x, int y,
                              int width, int height, HWND parent, HMENU menu, HINSTANCE instance) {
  if (hwnd_ != nullptr) return false;
  if (instance == nullptr) instance = ::GetModuleHandleA(nullptr);
  isDialog_ = false;
  ::CreateWindowExA(exStyle, className, title, style, x, y, width, height, parent, menu, instance, this);
  return hwnd_ != nullptr;
}

INT_PTR WindowBase::runDialog(HINSTANCE instance, const char* templateName, HWND parent) {
  if (instance == nullptr) instance = ::GetModuleHandleA(nullptr);
  isDialog_ = true;
  return ::DialogBoxParamA(instance, templateName, parent, &WindowBase::dialogProc, reinterpret_cast<LPARAM>(this));
}

bool WindowBase::createDialog(HINSTANCE instance, const char* templateName, HWND parent) {
  if (hwnd_ != nullptr) return false;
  if (instance == nullptr) instance = ::GetModuleHandleA(nullptr);
  isDialog_ = true;
  ::CreateDialogParamA(instance, templateName, parent, &WindowBase::dialogProc, reinterpret_cast<LPARAM>(this));
  return hwnd_ != nullptr;
}

INT_PTR WindowBase::runDialog(HINSTANCE instance, const DLGTEMPLATE* dialogTemplate, HWND parent) {
  if (instance == nullptr) instance = ::GetModuleHandleA(nullptr);
  isDialog_ = true;
  return ::DialogBoxIndirectParamA(instance, dialogTemplate, parent, &WindowBase::dialogProc,
                                   reinterpret_cast<LPARAM>(this));
}

bool WindowBase::createDialog(HINSTANCE instance, const DLGTEMPLATE* dialogTemplate, HWND parent) {
  if (hwnd_ != nullptr) return false;
  if (instance == nullptr) instance = ::GetModuleHandleA(nullptr);
  isDialog_ = true;
  ::CreateDialogIndirectParamA(instance, dialogTemplate, parent, &WindowBase::dialogProc,
                               reinterpret_cast<LPARAM>(this));
  return hwnd_ != nullptr;
}

void WindowBase::destroyWindow() {
  if (hwnd_ != nullptr) ::DestroyWindow(hwnd_);
}

LRESULT WindowBase::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      HDC dc = ::BeginPaint(hwnd_, &paint);
      if (dc != nullptr) onPaint(dc, paint.rcPaint);
      ::EndPaint(hwnd_, &paint);
      return 0;
    }
    case WM_PRINTCLIENT: {
      RECT client{};
      ::GetClientRect(hwnd_, &client);
      onPaint(reinterpret_cast<HDC>(wParam), client);
      return 0;
    }
    default:
      return defaultProc(message, wParam, lParam);
  }
}

LRESULT WindowBase::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (isDialog_) {
    dialogUnhandled_ = true;
    return FALSE;
  }
  return ::DefWindowProcA(hwnd_, message, wParam, lParam);
}

LRESULT WindowBase::dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND window = hwnd_;
  LRESULT result = 0;
  try {
    result = handleMessage(message, wParam, lParam);
  } catch (...) {
    // Nothing may unwind through the system's message dispatch.
    result = isDialog_ ? FALSE : ::DefWindowProcA(window, message, wParam, lParam);
  }
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    hwnd_ = nullptr;
    onDestroyed();
  }
  return result;
}

LRESULT CALLBACK WindowBase::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowBase* self = nullptr;
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    self = static_cast<WindowBase*>(create->lpCreateParams);
    if (self != nullptr) {
      self->hwnd_ = window;
      ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
  } else {
    self = reinterpret_cast<WindowBase*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  }
  if (self == nullptr) return ::DefWindowProcA(window, message, wParam, lParam);
  return self->dispatch(message, wParam, lParam);
}

INT_PTR CALLBACK WindowBase::dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowBase* self = nullptr;
  if (message == WM_INITDIALOG) {
    self = reinterpret_cast<WindowBase*>(lParam);
    if (self != nullptr) {
      self->hwnd_ = window;
      ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
  } else {
    self = reinterpret_cast<WindowBase*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  }
  if (self == nullptr) return FALSE;
  self->dialogUnhandled_ = false;
  LRESULT result = self->dispatch(message, wParam, lParam);
  if (message == WM_INITDIALOG) return static_cast<INT_PTR>(result);
  if (self->dialogUnhandled_) return FALSE;
  ::SetWindowLongPtrA(window, DWLP_MSGRESULT, result);
  return TRUE;
}

}  // namespace orvane
