#pragma once
// The one window base of every program and plug-in. A static window procedure (or dialog
// procedure) stores the object at WM_NCCREATE (WM_INITDIALOG) and forwards every message to
// handleMessage; derived windows handle their few messages and pass the rest back to the base. One paint routine serves
// WM_PAINT and WM_PRINTCLIENT, which is how tests capture what a window draws.

#include <windows.h>

namespace orvane {

class WindowBase {
 public:
  WindowBase() = default;
  virtual ~WindowBase();
  WindowBase(const WindowBase&) = delete;
  WindowBase& operator=(const WindowBase&) = delete;

  HWND hwnd() const { return hwnd_; }

  // Registers a class whose procedure is windowProc. Registering a class that already exists in
  // this module is no error.
  static bool registerClass(WNDCLASSEXA windowClass);

  // Creates the window with this object behind it.
  bool createWindow(DWORD exStyle, const char* className, const char* title, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menu, HINSTANCE instance);
  // Modal and modeless dialogs from a template, with this object behind them.
  INT_PTR runDialog(HINSTANCE instance, const char* templateName, HWND parent);
  bool createDialog(HINSTANCE instance, const char* templateName, HWND parent);
  // The same from a template in memory (foundation/dialog_template.h).
  INT_PTR runDialog(HINSTANCE instance, const DLGTEMPLATE* dialogTemplate, HWND parent);
  bool createDialog(HINSTANCE instance, const DLGTEMPLATE* dialogTemplate, HWND parent);

  void destroyWindow();

  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static INT_PTR CALLBACK dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 protected:
  virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // Draws the client area (or the part of it in area) into dc.
  virtual void onPaint(HDC dc, const RECT& area) {}
  // The window is gone; hwnd() is null from here on.
  virtual void onDestroyed() {}

  // What the system does with a message nobody here handles.
  LRESULT defaultProc(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  LRESULT dispatch(UINT message, WPARAM wParam, LPARAM lParam);

  HWND hwnd_ = nullptr;
  bool isDialog_ = false;
  bool dialogUnhandled_ = false;
};

}  // namespace orvane
