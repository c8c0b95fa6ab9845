#pragma once
// The skinned list shared by the Menu panels and the Playlist window: rows of text drawn into the
// owner's off-screen picture inside a rectangle, optional check boxes, scroll arrows (repeating
// bitmap buttons) at the right edge with a scroll thumb between them, hover and selection in the
// highlight colour, the mouse wheel. Windows configure it with SkinnedListArgs and handle its
// events; they make it after loading their backdrop.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/unique_handle.h"
#include "skin/portable/colour_file.h"
#include "skin/window_part.h"

namespace orvane {

class BitmapButton;
class SkinnedWindow;
class TooltipManager;

struct SkinnedListArgs {
  RECT area{};                        // in the owner's client coordinates
  const char* upArrow = nullptr;      // skin file names; without both there is no scroll column
  const char* downArrow = nullptr;
  const char* uncheckedBox = nullptr; // with both, every row has a check box at its left
  const char* checkedBox = nullptr;
  const char* fontName = "MS Sans Serif";
  int fontHeight = 13;
  int rowHeight = 14;
  ColourValue textColour = 0x00FFFFFF;
  ColourValue highlightColour = 0x0000FFFF;
  int repeatTicksPerRow = 2;          // a held arrow scrolls one row per this many 50 ms ticks
  DWORD activateMilliseconds = 1000;  // two releases on one row within this activate it
  bool tipsForCutRows = false;        // a row drawn cut short shows its whole text as the owner's tooltip
};

class SkinnedList : public WindowPart {
 public:
  std::function<void(int)> onSelect;                // a row was chosen by a left release
  std::function<void(int)> onActivate;              // a second release on the same row in time
  std::function<void(int, bool)> onCheck;           // a check box was flipped; its new state
  std::function<void(int, POINT)> onRightClick;     // a right press on a row (selected); screen point

  SkinnedList(SkinnedWindow& owner, const SkinnedListArgs& args);
  ~SkinnedList() override;
  SkinnedList(const SkinnedList&) = delete;
  SkinnedList& operator=(const SkinnedList&) = delete;

  void setRows(const std::vector<std::string>& texts);
  void addRow(const std::string& text, bool checked = false);
  void clear();
  void setRowText(int index, const std::string& text);
  void setChecked(int index, bool checked);
  bool isChecked(int index) const;
  const std::string& rowText(int index) const;
  int count() const { return static_cast<int>(rows_.size()); }

  int firstVisibleRow() const { return first_; }
  int visibleRows() const;
  int selectedIndex() const { return selected_; }
  int hoverIndex() const { return hover_; }
  void setSelected(int index);  // -1 for none
  // Limited to 0 .. count - visible rows; true when the first row changed.
  bool scrollTo(int first);
  bool scrollBy(int rows);
  void setColours(ColourValue text, ColourValue highlight);

  // The row under a point of the owner's client area, or -1.
  int rowAt(POINT client) const;
  const RECT& area() const { return area_; }
  RECT thumbRect() const;  // empty when there is no thumb
  BitmapButton* upButton() const { return up_; }
  BitmapButton* downButton() const { return down_; }

  bool filterMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void draw(HDC canvas) override;

 private:
  struct Row {
    std::string text;
    bool checked = false;
  };

  RECT textArea() const;
  RECT rowRect(int visibleRow) const;
  RECT labelRect(const RECT& row) const;
  void rowsChanged();
  void refreshCutRowTips(HDC canvas);
  void removeCutRowTips();
  RECT trackRect() const;
  bool hasColumn() const { return columnWidth_ > 0; }
  bool inCheckBox(POINT client, int row) const;
  void setHover(int index);
  void changed();
  void arrowRepeat(int direction);

  SkinnedWindow& owner_;
  RECT area_{};
  int rowHeight_ = 14;
  int repeatTicksPerRow_ = 2;
  DWORD activateMilliseconds_ = 1000;
  ColourValue textColour_;
  ColourValue highlightColour_;
  UniqueFont font_;
  UniqueBitmap unchecked_;
  UniqueBitmap checked_;
  SIZE boxSize_{0, 0};
  BitmapButton* up_ = nullptr;  // owned by the owner's button bar
  BitmapButton* down_ = nullptr;
  int columnWidth_ = 0;
  int upHeight_ = 0;
  int downHeight_ = 0;

  std::vector<Row> rows_;
  int first_ = 0;
  int selected_ = -1;
  int hover_ = -1;
  int repeatTicks_ = 0;

  bool tipsForCutRows_ = false;
  bool tipsStale_ = true;
  TooltipManager* tipsOwner_ = nullptr;  // the manager the ids below belong to
  std::vector<int> tipIds_;              // per visible row: its tooltip rectangle, or 0
  std::vector<std::string> tipTexts_;

  bool dragging_ = false;
  int grabOffset_ = 0;
  bool pressedInList_ = false;
  int lastReleaseRow_ = -1;
  DWORD lastReleaseTime_ = 0;
};

}  // namespace orvane
