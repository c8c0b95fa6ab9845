#pragma once
// A borderless window painted from a skin: its backdrop picture, an off-screen picture of the
// backdrop's size that everything is drawn into, a region, colours, its bitmap buttons (painted
// over that picture) and tooltips. Derived windows draw their own content in drawContent and handle their messages in
// onMessage, passing the rest on to SkinnedWindow::onMessage.

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/unique_handle.h"
#include "skin/button_bar.h"
#include "skin/portable/colour_file.h"
#include "skin/tooltip_manager.h"
#include "foundation/window_base.h"

namespace orvane {

struct SkinnedWindowArgs {
  const char* title = "";
  const char* className = nullptr;  // registered by create, unregistered by destroy
  UINT classStyle = 0;
  HINSTANCE instance = nullptr;  // none: the program's
  HBRUSH background = nullptr;   // none: black
  HCURSOR cursor = nullptr;      // none: the arrow
  const char* menuName = nullptr;
  HICON icon = nullptr;
  DWORD exStyle = 0;
  DWORD style = WS_POPUP;
  int x = 0;
  int y = 0;
  int width = 400;
  int height = 400;
  HWND parent = nullptr;
  // A press on the backdrop (not on a part or control) moves the window with the mouse.
  bool movesByBackdrop = true;
  // Milliseconds of rest before a tooltip shows; 0: no tooltips.
  DWORD tooltipDelay = 0;
};

class SkinnedWindow : public WindowBase {
 public:
  SkinnedWindow() = default;
  ~SkinnedWindow() override;

  bool create(const SkinnedWindowArgs& args);
  void show();
  void hide();
  void minimise();
  void maximise();
  // -1 keeps a coordinate. Without a backdrop the off-screen picture follows the new size.
  void moveAndSize(int x, int y, int width, int height);
  // Hides and destroys the window, stops its threads and unregisters its class.
  void destroy();

  bool isShown() const { return shown_; }
  bool isMaximised() const { return maximised_; }
  bool isMinimised() const { return minimised_; }

  // Loads the backdrop (a skin file name) and sizes the window and the off-screen picture to it.
  // Without the picture the window keeps its size over a black picture.
  bool loadBackdrop(const char* skinFileName);
  // The region of a skin file; a missing one leaves the window rectangular.
  bool applySkinRegion(const char* skinFileName);
  // After a switch of skins: the backdrop and region loaded before, from the skin now active,
  // every button's images over the new backdrop, then onSkinReloaded, then a redraw.
  void reloadSkin();
  // count colours of a skin colour file; a missing file gives the defaults given.
  std::vector<ColourValue> readSkinColours(const char* skinFileName, const std::vector<ColourValue>& defaults);

  HBITMAP backdrop() const { return backdrop_.get(); }
  HDC canvas() const { return canvasDc_.get(); }
  SIZE canvasSize() const { return canvasSize_; }
  HINSTANCE instance() const { return instance_; }

  ButtonBar& buttons() { return buttons_; }
  TooltipManager* tooltips() { return tooltips_.get(); }
  // Parts see every message before the window, in the order added; not owned.
  void addPart(WindowPart* part);
  void removePart(WindowPart* part);

  // Draws backdrop, parts and content into the off-screen picture, then repaints (the area).
  void redraw(const RECT* area = nullptr);

  // Moves the window's top edge step by step until it is at targetTop, handling pending messages
  // between steps: topAfter gives the top for the milliseconds since the slide began (and is
  // not followed past the target). For the windows that slide in from a screen edge.
  void slideTo(int targetTop, const std::function<int(DWORD elapsed)>& topAfter, DWORD stepMilliseconds = 25);

  // Window moving by the mouse, for windows that decide themselves where a move may start.
  void beginMove();
  bool isMoving() const { return moving_; }

 protected:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) final;
  virtual LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
  virtual void drawContent(HDC canvas) {}
  // The window's own skin files (colours, pictures) again; reloadSkin calls it.
  virtual void onSkinReloaded() {}
  void onPaint(HDC dc, const RECT& area) override;

 private:
  void makeCanvas(int width, int height);
  void stopThreads();
  void endMove();

  std::string className_;
  std::string backdropName_;  // skin file names, for reloadSkin
  std::string regionName_;
  HINSTANCE instance_ = nullptr;
  bool movesByBackdrop_ = true;
  bool shown_ = false;
  bool maximised_ = false;
  bool minimised_ = false;
  bool trackingLeave_ = false;

  UniqueBitmap backdrop_;
  UniqueBitmap canvas_;
  UniqueMemoryDc canvasDc_;
  HGDIOBJ canvasOldBitmap_ = nullptr;
  SIZE canvasSize_{0, 0};

  std::unique_ptr<TooltipManager> tooltips_;
  ButtonBar buttons_;
  std::vector<WindowPart*> parts_;

  bool moving_ = false;
  POINT moveCursor_{};
  POINT moveOrigin_{};
};

}  // namespace orvane
