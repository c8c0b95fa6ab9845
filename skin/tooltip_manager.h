#pragma once
// Tooltips of a skinned window. A timer of the manager's pop-up looks at the cursor every 50 ms and
// shows the pale yellow pop-up of class "TTWindow" with the text of the control or rectangle under
// it once the cursor has rested there for longer than the delay. The pop-up and its timer belong
// to the thread that made the manager (the owner's), so the manager is used from that thread.

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace orvane {

class TooltipManager {
 public:
  static constexpr int kPollMilliseconds = 50;

  TooltipManager(HWND owner, DWORD delayMilliseconds);
  ~TooltipManager();
  TooltipManager(const TooltipManager&) = delete;
  TooltipManager& operator=(const TooltipManager&) = delete;

  // A child window of the owner, or a rectangle in the owner's client coordinates. An empty text
  // is kept but shows nothing.
  void addTool(HWND control, const std::string& text);
  int addRect(const RECT& area, const std::string& text);  // returns an id for removeRect
  // A rectangle that behaves as a control: shown only while nothing stands over the owner there,
  // and hidden as soon as the cursor leaves it (a windowless button).
  int addArea(const RECT& area, const std::string& text);
  void moveRect(int id, const RECT& area);
  void setText(HWND control, const std::string& text);
  void removeTool(HWND control);
  void removeRect(int id);
  void removeAll();

  // Hides a shown tooltip.
  void hide();

  // The text of the first rectangle tool holding a point of the owner's client area; false when
  // none holds it.
  bool rectTextAt(POINT client, std::string& text) const;

  HWND popup() const;
  bool isShowing() const;

  // Where a pop-up of the given size goes for a cursor position on a desktop.
  static constexpr int kBelowCursor = 20;
  static POINT placement(POINT cursor, SIZE popupSize, int textHeight, const RECT& desktop);

 private:
  struct Tool {
    HWND control = nullptr;  // null for a rectangle tool
    RECT area{};
    int id = 0;
    std::string text;
    bool leavesByArea = false;  // a rectangle hidden when the cursor leaves it
  };

  class Popup;

  void poll();
  void showTool(const std::string& text, POINT cursor);
  void hidePopup();

  HWND owner_;
  DWORD delay_;
  std::vector<Tool> tools_;
  int nextRectId_ = 1;
  int currentTool_ = -1;  // the tool the cursor rests on (index into tools_)
  DWORD restStart_ = 0;
  int shownTool_ = -1;
  HWND shownControl_ = nullptr;
  RECT shownArea_{};  // of a rectangle that hides when left
  bool shownLeavesByArea_ = false;
  POINT shownAt_{};
  bool hideRequested_ = false;

  std::unique_ptr<Popup> popup_;
};

}  // namespace orvane
