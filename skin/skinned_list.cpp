#include "skin/skinned_list.h"

#include <windowsx.h>

#include <algorithm>

#include "skin/portable/list_scroll.h"
#include "skin/skin_picture.h"
#include "skin/skinned_window.h"
#include "skin/tooltip_manager.h"

namespace orvane {

namespace {
const std::string kNoText;
POINT clientPoint(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }
}  // namespace

SkinnedList::SkinnedList(SkinnedWindow& owner, const SkinnedListArgs& args)
    : owner_(owner),
      area_(args.area),
      rowHeight_(std::max(args.rowHeight, 1)),
      repeatTicksPerRow_(std::max(args.repeatTicksPerRow, 1)),
      activateMilliseconds_(args.activateMilliseconds),
      textColour_(args.textColour),
      highlightColour_(args.highlightColour),
      tipsForCutRows_(args.tipsForCutRows) {
  font_.reset(::CreateFontA(args.fontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                            args.fontName != nullptr ? args.fontName : "MS Sans Serif"));
  if (args.uncheckedBox != nullptr && args.checkedBox != nullptr) {
    unchecked_ = loadPicture(skinFilePath(args.uncheckedBox).c_str());
    checked_ = loadPicture(skinFilePath(args.checkedBox).c_str());
    SIZE a = bitmapSize(unchecked_.get());
    SIZE b = bitmapSize(checked_.get());
    boxSize_ = {std::max(a.cx, b.cx), std::max(a.cy, b.cy)};
  }
  if (args.upArrow != nullptr && args.downArrow != nullptr) {
    ButtonArgs up;
    up.image = args.upArrow;
    up.repeats = true;
    ButtonArgs down = up;
    down.image = args.downArrow;
    // Placed at the right edge, so their sizes are needed first.
    SIZE upSize = bitmapSize(loadPicture(skinFilePath(args.upArrow).c_str()).get());
    SIZE downSize = bitmapSize(loadPicture(skinFilePath(args.downArrow).c_str()).get());
    columnWidth_ = std::max(upSize.cx, downSize.cx);
    upHeight_ = upSize.cy;
    downHeight_ = downSize.cy;
    up.x = area_.right - upSize.cx;
    up.y = area_.top;
    down.x = area_.right - downSize.cx;
    down.y = area_.bottom - downSize.cy;
    up_ = &owner_.buttons().addButton(up);
    down_ = &owner_.buttons().addButton(down);
    up_->onClick = [this] { scrollBy(-1); };
    down_->onClick = [this] { scrollBy(1); };
    up_->onRepeat = [this] { arrowRepeat(-1); };
    down_->onRepeat = [this] { arrowRepeat(1); };
  }
  owner_.addPart(this);
}

SkinnedList::~SkinnedList() {
  removeCutRowTips();
  owner_.removePart(this);
  if (up_ != nullptr) owner_.buttons().removeButton(up_);
  if (down_ != nullptr) owner_.buttons().removeButton(down_);
}

void SkinnedList::setRows(const std::vector<std::string>& texts) {
  rows_.clear();
  for (const auto& t : texts) rows_.push_back({t, false});
  if (selected_ >= count()) selected_ = -1;
  hover_ = -1;
  first_ = limitFirstRow(first_, count(), visibleRows());
  rowsChanged();
}

void SkinnedList::addRow(const std::string& text, bool checked) {
  rows_.push_back({text, checked});
  rowsChanged();
}

void SkinnedList::clear() {
  rows_.clear();
  first_ = 0;
  selected_ = hover_ = -1;
  rowsChanged();
}

void SkinnedList::setRowText(int index, const std::string& text) {
  if (index < 0 || index >= count()) return;
  rows_[index].text = text;
  rowsChanged();
}

void SkinnedList::setChecked(int index, bool checked) {
  if (index < 0 || index >= count() || rows_[index].checked == checked) return;
  rows_[index].checked = checked;
  changed();
}

bool SkinnedList::isChecked(int index) const { return index >= 0 && index < count() && rows_[index].checked; }

const std::string& SkinnedList::rowText(int index) const {
  return index >= 0 && index < count() ? rows_[index].text : kNoText;
}

RECT SkinnedList::textArea() const {
  RECT r = area_;
  if (hasColumn()) r.right -= columnWidth_ + 2;
  return r;
}

RECT SkinnedList::rowRect(int visibleRow) const {
  RECT text = textArea();
  return {text.left, text.top + visibleRow * rowHeight_, text.right, text.top + (visibleRow + 1) * rowHeight_};
}

RECT SkinnedList::labelRect(const RECT& row) const {
  RECT label = row;
  if (boxSize_.cx > 0) label.left += boxSize_.cx + 3;
  label.left += 1;
  return label;
}

RECT SkinnedList::trackRect() const {
  if (!hasColumn()) return {};
  return {area_.right - columnWidth_, area_.top + upHeight_, area_.right, area_.bottom - downHeight_};
}

int SkinnedList::visibleRows() const {
  RECT r = textArea();
  return std::max(1, static_cast<int>((r.bottom - r.top) / rowHeight_));
}

void SkinnedList::setSelected(int index) {
  if (index < -1 || index >= count()) index = -1;
  if (index == selected_) return;
  selected_ = index;
  changed();
}

bool SkinnedList::scrollTo(int first) {
  int limited = limitFirstRow(first, count(), visibleRows());
  if (limited == first_) return false;
  first_ = limited;
  hover_ = -1;
  rowsChanged();
  return true;
}

bool SkinnedList::scrollBy(int rows) { return scrollTo(first_ + rows); }

void SkinnedList::setColours(ColourValue text, ColourValue highlight) {
  textColour_ = text;
  highlightColour_ = highlight;
  changed();
}

int SkinnedList::rowAt(POINT client) const {
  RECT r = textArea();
  if (!::PtInRect(&r, client)) return -1;
  int visibleRow = (client.y - r.top) / rowHeight_;
  if (visibleRow >= visibleRows()) return -1;
  int index = first_ + visibleRow;
  return index < count() ? index : -1;
}

RECT SkinnedList::thumbRect() const {
  RECT track = trackRect();
  ThumbSpan span = thumbSpan(first_, visibleRows(), count(), track.top, track.bottom - track.top);
  if (!hasColumn() || !span.shown) return {};
  return {track.left + 1, span.top, track.right - 1, std::max(span.bottom, span.top + 1)};
}

bool SkinnedList::inCheckBox(POINT client, int row) const {
  if (boxSize_.cx <= 0 || row < 0) return false;
  RECT r = textArea();
  return client.x >= r.left && client.x < r.left + boxSize_.cx;
}

void SkinnedList::setHover(int index) {
  if (index == hover_) return;
  // A row's tooltip stays only while its row is under the pointer, even when the pointer moved
  // straight up or down.
  if (tipsForCutRows_ && tipsOwner_ != nullptr && tipsOwner_->isShowing()) tipsOwner_->hide();
  hover_ = index;
  changed();
}

void SkinnedList::changed() { owner_.redraw(&area_); }

void SkinnedList::rowsChanged() {
  tipsStale_ = true;
  changed();
}

void SkinnedList::removeCutRowTips() {
  if (tipsOwner_ != nullptr && tipsOwner_ == owner_.tooltips()) {
    for (int id : tipIds_) {
      if (id != 0) tipsOwner_->removeRect(id);
    }
  }
  tipsOwner_ = nullptr;
  tipIds_.clear();
  tipTexts_.clear();
}

// Only rows whose text changed get a new rectangle, so a tooltip the cursor rests on survives the
// owner's redrawing.
void SkinnedList::refreshCutRowTips(HDC canvas) {
  TooltipManager* tips = owner_.tooltips();
  if (tips != tipsOwner_) removeCutRowTips();
  tipsStale_ = false;
  if (tips == nullptr) return;
  tipsOwner_ = tips;
  const int visible = visibleRows();
  tipIds_.resize(static_cast<std::size_t>(visible), 0);
  tipTexts_.resize(static_cast<std::size_t>(visible));
  for (int r = 0; r < visible; ++r) {
    const int index = first_ + r;
    const RECT row = rowRect(r);
    const RECT label = labelRect(row);
    std::string wanted;
    if (index < count() && row.bottom <= textArea().bottom) {
      const std::string& text = rows_[index].text;
      SIZE extent{0, 0};
      ::GetTextExtentPoint32A(canvas, text.c_str(), static_cast<int>(text.size()), &extent);
      if (extent.cx > label.right - label.left) wanted = text;
    }
    auto slot = static_cast<std::size_t>(r);
    if (wanted == tipTexts_[slot]) continue;
    if (tipIds_[slot] != 0) tips->removeRect(tipIds_[slot]);
    tipIds_[slot] = wanted.empty() ? 0 : tips->addRect(row, wanted);
    tipTexts_[slot] = std::move(wanted);
  }
}

void SkinnedList::arrowRepeat(int direction) {
  if (++repeatTicks_ % repeatTicksPerRow_ == 0) scrollBy(direction);
}

bool SkinnedList::filterMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  result = 0;
  switch (message) {
    case WM_MOUSEMOVE: {
      POINT p = clientPoint(lParam);
      if (dragging_) {
        RECT track = trackRect();
        scrollTo(firstRowFromThumb(p.y, grabOffset_, track.top, track.bottom - track.top, count()));
        return true;
      }
      setHover(rowAt(p));
      return false;
    }
    case WM_MOUSELEAVE:
      setHover(-1);
      return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      POINT p = clientPoint(lParam);
      RECT thumb = thumbRect();
      RECT track = trackRect();
      if (::PtInRect(&thumb, p)) {
        dragging_ = true;
        grabOffset_ = p.y - thumb.top;
        ::SetCapture(window);
        changed();
        return true;
      }
      if (::PtInRect(&track, p)) {
        if (thumb.bottom > thumb.top) scrollBy(p.y < thumb.top ? -visibleRows() : visibleRows());
        return true;
      }
      RECT text = textArea();
      if (!::PtInRect(&text, p)) return false;
      int row = rowAt(p);
      if (inCheckBox(p, row)) {
        rows_[row].checked = !rows_[row].checked;
        changed();
        if (onCheck) {
          auto handler = onCheck;
          handler(row, rows_[row].checked);
        }
        return true;
      }
      pressedInList_ = true;
      return true;
    }
    case WM_LBUTTONUP: {
      if (dragging_) {
        dragging_ = false;
        if (::GetCapture() == window) ::ReleaseCapture();
        changed();
        return true;
      }
      if (!pressedInList_) return false;
      pressedInList_ = false;
      int row = rowAt(clientPoint(lParam));
      if (row < 0) return true;
      setSelected(row);
      DWORD now = ::GetTickCount();
      bool activate = row == lastReleaseRow_ && now - lastReleaseTime_ < activateMilliseconds_;
      lastReleaseRow_ = activate ? -1 : row;
      lastReleaseTime_ = now;
      auto select = onSelect;
      auto activated = onActivate;
      if (select) select(row);
      if (activate && activated) activated(row);
      return true;
    }
    case WM_RBUTTONDOWN: {
      POINT p = clientPoint(lParam);
      RECT text = textArea();
      if (!::PtInRect(&text, p)) return false;
      int row = rowAt(p);
      if (row >= 0) {
        setSelected(row);
        POINT screen = p;
        ::ClientToScreen(window, &screen);
        auto handler = onRightClick;
        if (handler) handler(row, screen);
      }
      return true;
    }
    case WM_MOUSEWHEEL:
      scrollBy(wheelRows(GET_WHEEL_DELTA_WPARAM(wParam)));
      return true;
    case WM_CAPTURECHANGED:
      if (dragging_ && reinterpret_cast<HWND>(lParam) != window) {
        dragging_ = false;
        changed();
      }
      return false;
    default:
      return false;
  }
}

void SkinnedList::draw(HDC canvas) {
  RECT text = textArea();
  ScopedSelectObject selectFont(canvas, font_.get());
  ::SetBkMode(canvas, TRANSPARENT);
  int visible = visibleRows();
  UniqueMemoryDc boxDc(::CreateCompatibleDC(canvas));
  for (int r = 0; r < visible; ++r) {
    int index = first_ + r;
    if (index >= count()) break;
    RECT row = rowRect(r);
    if (row.bottom > text.bottom) break;
    bool lit = index == hover_ || index == selected_;
    RECT label = labelRect(row);
    if (boxSize_.cx > 0) {
      HBITMAP box = rows_[index].checked ? checked_.get() : unchecked_.get();
      if (box != nullptr && boxDc) {
        SIZE size = bitmapSize(box);
        ScopedSelectObject select(boxDc.get(), box);
        ::BitBlt(canvas, row.left, row.top + (rowHeight_ - size.cy) / 2, size.cx, size.cy, boxDc.get(), 0, 0, SRCCOPY);
      }
    }
    ::SetTextColor(canvas, lit ? highlightColour_ : textColour_);
    ::DrawTextA(canvas, rows_[index].text.c_str(), static_cast<int>(rows_[index].text.size()), &label,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | DT_LEFT);
    if (index == selected_) {
      UniqueGdiObject brush(::CreateSolidBrush(highlightColour_));
      ::FrameRect(canvas, &row, static_cast<HBRUSH>(brush.get()));
    }
  }
  if (tipsForCutRows_ && tipsStale_) refreshCutRowTips(canvas);
  RECT thumb = thumbRect();
  if (thumb.bottom > thumb.top) {
    UniqueGdiObject brush(::CreateSolidBrush(dragging_ ? highlightColour_ : textColour_));
    ::FrameRect(canvas, &thumb, static_cast<HBRUSH>(brush.get()));
  }
}

}  // namespace orvane
