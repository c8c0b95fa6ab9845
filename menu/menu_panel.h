#pragma once
// What every panel of the menu shares: a frameless top-most tool window of its own class,
// sized to its backdrop and shaped by its region, placed beside the menu's chosen row. While
// open it holds the mouse capture and runs a timer; it closes when, at a tick, it is not the
// foreground window, or when a button is pressed over a window that is not the panel or one of
// its controls. It runs its own message loop until it closes.

#include <windows.h>

#include <functional>
#include <string>

#include "menu/portable/menu_geometry.h"
#include "skin/skinned_window.h"

namespace orvane {

struct PanelSpec {
  const char* className = nullptr;
  const char* backdrop = nullptr;  // skin file names
  const char* region = nullptr;
  PanelPlacement placement;
  UINT timerMilliseconds = 80;
};

// The work area of the screen the menu is on.
ScreenBox menuWorkArea();

// The panels' own text font, "Arial" with a cell height of 14, for drawn texts and edit boxes.
UniqueFont makePanelFont();

class MenuPanel : public SkinnedWindow {
 public:
  explicit MenuPanel(const PanelSpec& look) : spec_(look) {}

  // Creates, places and shows the panel, then takes the foreground, the capture and the timer.
  bool open(HINSTANCE instance, const PanelAnchor& anchor, const ScreenBox& workArea);
  // Handles messages until the panel closes, then frees it.
  void runLoop();
  // Hides the panel, releases the capture and stops the timer; the loop ends.
  void close();
  // Closes the panel and asks the menu to close too (the panel started another program).
  void closeWithMenu();
  bool isOpen() const { return open_; }
  bool closesMenu() const { return closesMenu_; }

  // Runs work (a file dialog, a plug-in's own window) with the capture released and the closing
  // rules suspended; takes the capture back afterwards.
  void withoutCapture(const std::function<void()>& work);

 protected:
  // Buttons, lists and pictures; called once the backdrop is loaded, before placing.
  virtual bool build() = 0;
  // Once the panel is shown and in the foreground: where the keyboard focus goes.
  virtual void onOpened() {}
  // Each timer tick after the closing rules.
  virtual void onTick() {}
  // Frees lists and pictures before the window goes.
  virtual void freeContent() {}
  // A child window that counts as part of the panel for the closing rules (besides its
  // buttons and any other child).
  virtual LRESULT onPanelMessage(UINT message, WPARAM wParam, LPARAM lParam);
  const PanelSpec& look() const { return spec_; }

 private:
  LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) final;
  bool isPanelWindow(HWND window) const;
  void takeCapture();

  PanelSpec spec_;
  bool open_ = false;
  bool suspended_ = false;
  bool closesMenu_ = false;
  UINT recaptureMessage_ = 0;
};

}  // namespace orvane
