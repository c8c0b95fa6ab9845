#include "histview/histview_window.h"

#include <windowsx.h>

#include <algorithm>
#include <string>

#include "foundation/file.h"
#include "foundation/standard_paths.h"
#include "histview/resource_ids.h"
#include "skin/portable/list_scroll.h"
#include "skin/popup_menu.h"
#include "skin/portable/text_fitting.h"
#include "skin/skin_picture.h"
#include "suite/held_file.h"

namespace orvane {
namespace {

constexpr int kRowTop = 47;
constexpr int kRowHeight = 14;
constexpr int kNumberX = 30;
constexpr int kTextX = 55;
constexpr int kTextWidth = 175;
constexpr int kArtistWidth = 70;
constexpr RECT kListArea{28, 36, 249, 308};
constexpr int kHoverLeft = 28, kHoverRight = 230, kHoverTop = 46, kHoverBottom = 299;

// Defaults for a skin without "PreviouslyPlayed\Colors.txt": light text, amber highlight.
constexpr ColourValue kDefaultNormal = RGB(214, 222, 232);
constexpr ColourValue kDefaultHighlight = RGB(255, 196, 84);

const char* const kTitlePictures[3] = {"PreviouslyPlayed\\histview.bmp", "PreviouslyPlayed\\mostplayed.bmp",
                                       "PreviouslyPlayed\\newest.bmp"};

int textWidth(HDC dc, HFONT font, std::string_view text) {
  ScopedSelectObject select(dc, font);
  SIZE size{};
  ::GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
  return size.cx;
}

UniqueFont makeFont(bool bold) {
  return UniqueFont(::CreateFontA(-13, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                  DEFAULT_PITCH | FF_SWISS, "MS Sans Serif"));
}

}  // namespace

TrackList readPreviouslyPlayed() {
  // Read the way the player's random pick reads it: a moment the player holds the file to write
  // it is waited out instead of showing an empty list until the next change.
  File file;
  if (!openForReading(file, paths::pathFrom(paths::previouslyPlayedFile).c_str())) return {};
  const std::string bytes = readAll(file, 64u << 20);
  return previouslyPlayedFrom(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

HistoryLists readHistoryLists() {
  HistoryLists lists;
  lists.previouslyPlayed = readPreviouslyPlayed();
  paths::PathBuffer collection;
  paths::activeCollection(collection);
  File file(collection, File::kRead, File::kOpenExisting);
  MostPlayedBuilder most;
  NewestBuilder newest;
  TrackRecord record;
  while (file.read(&record, sizeof(record)) == sizeof(record)) {
    most.offer(record);
    newest.offer(record);
  }
  lists.mostPlayed = most.take();
  lists.newest = newest.take();
  return lists;
}

bool HistviewWindow::open(HINSTANCE instance, HistoryMode mode, HistoryLists lists, int x, int y) {
  lists_ = std::move(lists);
  mode_ = mode;
  SkinnedWindowArgs args;
  args.title = "Previously Played";
  args.className = kHistviewClass;
  args.instance = instance;
  args.background = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
  args.style = WS_POPUP;
  args.exStyle = WS_EX_TOOLWINDOW;
  args.x = x;
  args.y = y;
  args.width = 400;
  args.height = 400;
  args.movesByBackdrop = false;  // this window decides itself where a move may start
  args.tooltipDelay = 500;
  if (!create(args)) return false;

  font_ = makeFont(false);
  boldFont_ = makeFont(true);
  loadBackdrop("PreviouslyPlayed\\backdrop.jpg");

  ButtonArgs close;
  close.x = 251;
  close.y = 9;
  close.image = "PreviouslyPlayed\\Close.bmp";
  buttons().addButton(close).onClick = [this] {
    if (onClose) onClose(HistviewClose::kByUser);
  };
  ButtonArgs up;
  up.x = 237;
  up.y = 49;
  up.image = "PreviouslyPlayed\\UpArrow.bmp";
  up.repeats = true;
  BitmapButton& upButton = buttons().addButton(up);
  upButton.onClick = [this] { setFirstVisibleRow(firstVisibleRow_ - 1); };
  upButton.onRepeat = [this] { scrollArrow(-1); };
  ButtonArgs down = up;
  down.y = 284;
  down.image = "PreviouslyPlayed\\DownArrow.bmp";
  BitmapButton& downButton = buttons().addButton(down);
  downButton.onClick = [this] { setFirstVisibleRow(firstVisibleRow_ + 1); };
  downButton.onRepeat = [this] { scrollArrow(+1); };
  ButtonArgs toggle;
  toggle.x = 189;
  toggle.y = 13;
  toggle.image = "PreviouslyPlayed\\PrevMostArrow.bmp";
  toggle.tooltip = "Toggles Between 'Previously Played', 'Most Played' and 'Newest'";
  buttons().addButton(toggle).onClick = [this] { setMode(nextHistoryMode(mode_)); };

  applySkinRegion("PreviouslyPlayed\\rgn.bin");
  onSkinReloaded();
  redraw();
  return true;
}

void HistviewWindow::onSkinReloaded() {
  for (int i = 0; i < 3; ++i) titles_[i] = loadPicture(skinFilePath(kTitlePictures[i]).c_str());
  std::vector<ColourValue> colours = readSkinColours("PreviouslyPlayed\\Colors.txt", {kDefaultNormal, kDefaultHighlight});
  normalColour_ = colours[0];
  highlightColour_ = colours[1];
}

const TrackList& HistviewWindow::shownList() const {
  switch (mode_) {
    case HistoryMode::kMostPlayed: return lists_.mostPlayed;
    case HistoryMode::kNewest: return lists_.newest;
    default: return lists_.previouslyPlayed;
  }
}

void HistviewWindow::setMode(HistoryMode mode) {
  mode_ = mode;
  clearHover();
  firstVisibleRow_ = 0;
  if (tooltips()) tooltips()->hide();
  redraw();
}

void HistviewWindow::setFirstVisibleRow(int row) {
  const int n = static_cast<int>(shownList().size());
  row = limitFirstRow(row, n, kHistviewRows);
  if (row == firstVisibleRow_) return;
  firstVisibleRow_ = row;
  if (tooltips()) tooltips()->hide();
  redrawList();
  POINT cursor{};
  ::GetCursorPos(&cursor);
  ::ScreenToClient(hwnd(), &cursor);
  updateHover(cursor);
}

void HistviewWindow::scrollArrow(int direction) {
  // A held arrow scrolls one row on every second repeat tick.
  if (++repeatTicks_ % 2 == 0) setFirstVisibleRow(firstVisibleRow_ + direction);
}

void HistviewWindow::onTimerTick(std::int32_t changeCount, bool suiteClosing) {
  if (skinWatch_.changed()) reloadSkin();
  if (changeCount != lastChangeCount_) {
    lastChangeCount_ = changeCount;
    if (reloadPreviouslyPlayed) lists_.previouslyPlayed = reloadPreviouslyPlayed();
    setFirstVisibleRow(firstVisibleRow_);
    redraw();
  }
  if (suiteClosing && onClose) onClose(HistviewClose::kBySuite);
}

HistoryRowText HistviewWindow::rowText(int index) const {
  return historyRowText(shownList()[static_cast<std::size_t>(index)], static_cast<std::size_t>(index), mode_);
}

bool HistviewWindow::rowIsCut(int index) const {
  HistoryRowText text = rowText(index);
  HDC dc = canvas();
  return textWidth(dc, boldFont_.get(), text.artist) + textWidth(dc, font_.get(), text.title + text.count) >
         kTextWidth;
}

void HistviewWindow::drawContent(HDC dc) {
  const int mode = static_cast<int>(mode_);
  if (titles_[mode]) {
    SIZE size = bitmapSize(titles_[mode].get());
    UniqueMemoryDc source(::CreateCompatibleDC(dc));
    ScopedSelectObject select(source.get(), titles_[mode].get());
    ::BitBlt(dc, 100, 13, size.cx, size.cy, source.get(), 0, 0, SRCCOPY);
  }
  ::SetBkMode(dc, TRANSPARENT);
  for (int row = 0; row < kHistviewRows; ++row) drawRow(dc, row);
  drawScrollBar(dc);
}

void HistviewWindow::drawRow(HDC dc, int row) {
  const int index = firstVisibleRow_ + row;
  if (index >= static_cast<int>(shownList().size())) return;
  const int y = kRowTop + kRowHeight * row;
  ::SetTextColor(dc, row == hoverRow_ && hoverIndex_ >= 0 ? highlightColour_ : normalColour_);
  HistoryRowText text = rowText(index);
  {
    ScopedSelectObject select(dc, font_.get());
    ::TextOutA(dc, kNumberX, y, text.number.c_str(), static_cast<int>(text.number.size()));
  }
  FittedText fitted = fitTwoPartText(
      text.artist, text.title, [&](std::string_view s) { return textWidth(dc, boldFont_.get(), s); },
      [&](std::string_view s) { return textWidth(dc, font_.get(), s); }, kTextWidth, kArtistWidth, text.count);
  int x = kTextX;
  {
    ScopedSelectObject select(dc, boldFont_.get());
    ::TextOutA(dc, x, y, fitted.lead.c_str(), static_cast<int>(fitted.lead.size()));
  }
  x += textWidth(dc, boldFont_.get(), fitted.lead);
  ScopedSelectObject select(dc, font_.get());
  ::TextOutA(dc, x, y, fitted.rest.c_str(), static_cast<int>(fitted.rest.size()));
}

void HistviewWindow::drawScrollBar(HDC dc) {
  const int n = static_cast<int>(shownList().size());
  ThumbSpan thumb = thumbSpan(firstVisibleRow_, kHistviewRows, n, kBarTop, kBarLength);
  if (!thumb.shown) return;
  POINT cursor{};
  ::GetCursorPos(&cursor);
  ::ScreenToClient(hwnd(), &cursor);
  const bool onBar = cursor.x >= kBarLeft && cursor.x <= kBarRight && cursor.y >= thumb.top && cursor.y <= thumb.bottom;
  UniqueGdiObject brush(::CreateSolidBrush(onBar || draggingThumb_ ? highlightColour_ : normalColour_));
  // A filled thumb: an outline alone reads as an empty box rather than something to drag.
  RECT thumbRect{kBarLeft, thumb.top, kBarRight, thumb.bottom};
  ::FillRect(dc, &thumbRect, static_cast<HBRUSH>(brush.get()));
}

void HistviewWindow::redrawList() { redraw(&kListArea); }

int HistviewWindow::indexAt(POINT client) const {
  if (client.x <= kHoverLeft || client.x >= kHoverRight || client.y <= kHoverTop || client.y >= kHoverBottom) return -1;
  const int row = (client.y - kRowTop) / kRowHeight;
  if (row < 0 || row >= kHistviewRows) return -1;
  const int index = firstVisibleRow_ + row;
  return index < static_cast<int>(shownList().size()) ? index : -1;
}

void HistviewWindow::clearHover() {
  if (hoverRow_ < 0 && hoverIndex_ < 0) return;
  hoverRow_ = -1;
  hoverIndex_ = -1;
  if (tooltips() && tooltipRect_ != 0) {
    tooltips()->removeRect(tooltipRect_);
    tooltipRect_ = 0;
    tooltips()->hide();
  }
  redrawList();
}

void HistviewWindow::updateHover(POINT client) {
  const bool inArea =
      client.x > kHoverLeft && client.x < kHoverRight && client.y > kHoverTop && client.y < kHoverBottom;
  if (!inArea) {
    clearHover();
    return;
  }
  const int row = std::clamp(static_cast<int>((client.y - kRowTop) / kRowHeight), 0, kHistviewRows - 1);
  const int index = indexAt(client);
  if (row == hoverRow_ && index == hoverIndex_) return;
  hoverRow_ = row;
  hoverIndex_ = index;
  if (tooltips()) {
    if (tooltipRect_ != 0) tooltips()->removeRect(tooltipRect_);
    tooltipRect_ = 0;
    tooltips()->hide();
    // A row cut to fit shows its whole text in a tooltip over it.
    if (index >= 0 && rowIsCut(index)) {
      HistoryRowText text = rowText(index);
      const int top = kRowTop + kRowHeight * row;
      tooltipRect_ = tooltips()->addRect(RECT{kTextX, top, kHoverRight, top + kRowHeight}, text.artist + text.title + text.count);
    }
  }
  redrawList();
}

void HistviewWindow::onLeftDown(POINT client) {
  const int n = static_cast<int>(shownList().size());
  const bool inBarColumn = client.x >= kBarLeft && client.x <= kBarRight && client.y >= kBarTop && client.y <= kBarBottom;
  if (!inBarColumn) {
    clearHover();
    beginMove();
    return;
  }
  ThumbSpan thumb = thumbSpan(firstVisibleRow_, kHistviewRows, n, kBarTop, kBarLength);
  if (!thumb.shown) return;
  if (client.y < thumb.top) {
    setFirstVisibleRow(firstVisibleRow_ - kHistviewRows);
  } else if (client.y > thumb.bottom) {
    setFirstVisibleRow(firstVisibleRow_ + kHistviewRows);
  } else {
    draggingThumb_ = true;
    grabOffset_ = client.y - thumb.top;
    ::SetCapture(hwnd());
    redrawList();
  }
}

void HistviewWindow::onLeftUp(POINT client) {
  if (draggingThumb_) {
    draggingThumb_ = false;
    if (::GetCapture() == hwnd()) ::ReleaseCapture();
    redrawList();
  }
  const int index = indexAt(client);
  if (index >= 0) act(CMD_PLAY, index);
}

void HistviewWindow::act(int command, int index) {
  if (index < 0 || index >= static_cast<int>(shownList().size())) return;
  const TrackRecord record = shownList()[static_cast<std::size_t>(index)];
  const bool enqueue = command == CMD_ENQUEUE || command == CMD_ENQUEUE_NO_HIDE;
  if (enqueue) {
    if (onEnqueue) onEnqueue(record);
  } else if (onPlay) {
    onPlay(record);
  }
  if ((command == CMD_PLAY || command == CMD_ENQUEUE) && onClose) onClose(HistviewClose::kByUser);
}

void HistviewWindow::onCommand(int command) {
  // The row the menu was opened over; a command sent without the menu acts on the hover row.
  if (command >= CMD_PLAY && command <= CMD_ENQUEUE_NO_HIDE) act(command, menuIndex_ >= 0 ? menuIndex_ : hoverIndex_);
  menuIndex_ = -1;
}

LRESULT HistviewWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const POINT client{static_cast<LONG>(GET_X_LPARAM(lParam)), static_cast<LONG>(GET_Y_LPARAM(lParam))};
  switch (message) {
    case WM_MOUSEMOVE:
      if (isMoving()) break;  // the base moves the window
      if (draggingThumb_) {
        const int n = static_cast<int>(shownList().size());
        setFirstVisibleRow(firstRowFromThumb(client.y, grabOffset_, kBarTop, kBarLength, n));
        return 0;
      }
      updateHover(client);
      return 0;
    case WM_MOUSELEAVE:
      if (!isMoving() && !draggingThumb_) clearHover();
      return 0;
    case WM_LBUTTONDOWN:
      onLeftDown(client);
      return 0;
    case WM_LBUTTONUP: {
      SkinnedWindow::onMessage(message, wParam, lParam);  // ends a move
      onLeftUp(client);
      return 0;
    }
    case WM_RBUTTONUP: {
      menuIndex_ = indexAt(client);
      if (menuIndex_ < 0) return 0;
      POINT screen = client;
      ::ClientToScreen(hwnd(), &screen);
      showPopupMenu(instance(), IDR_HISTVIEW_MENU, hwnd(), screen);
      return 0;
    }
    case WM_COMMAND:
      onCommand(LOWORD(wParam));
      return 0;
    case WM_MOUSEWHEEL:
      setFirstVisibleRow(firstVisibleRow_ + wheelRows(GET_WHEEL_DELTA_WPARAM(wParam)));
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE && onClose) onClose(HistviewClose::kByUser);
      return 0;
    case WM_CLOSE:
      if (onClose) onClose(HistviewClose::kByUser);
      return 0;
    default:
      break;
  }
  return SkinnedWindow::onMessage(message, wParam, lParam);
}

}  // namespace orvane
