#include "editor/app/play_panel.h"

#include <commctrl.h>

#include "editor/app/list_tips.h"
#include "editor/app/portable/list_cells.h"
#include "editor/app/resource_ids.h"
#include "foundation/file_helpers.h"
#include "suite/play_queue.h"
#include "suite/program_starters.h"
#include "suite/player_link.h"
#include "foundation/process.h"
#include "foundation/standard_paths.h"
#include "skin/popup_menu.h"

namespace orvane {

namespace {

bool inSliderBand(POINT p, int left, int right) {
  return p.x >= left && p.x <= right && p.y >= kSliderTop && p.y <= kSliderBottom;
}

}  // namespace

void PlayPanel::loadPictures() {
  picturesDpi_ = dpi_;
  positionBack_.load("Editor\\PlayPosBack.bmp", dpi_);
  positionKnob_.load("Editor\\playposslider.bmp", dpi_);
  volumeBack_.load("Editor\\volumeback.bmp", dpi_);
  volumeLit_.load("Editor\\volume.bmp", dpi_);
  // The queue list's rows keep the list's font and height, so their pictures stay unscaled.
  playing_.load("Editor\\PlayCntrlPlaying.bmp");
  paused_.load("Editor\\PlayCntrlPaused.bmp");
  stopped_.load("Editor\\PlayCntrlStopped.bmp");
  randomIcon_.load("Editor\\PlayCntrlRandom.bmp");
}

void PlayPanel::setDpi(int dpi) {
  dpi_ = dpi > 0 ? dpi : kDesignDpi;
  loadPictures();
}

RECT PlayPanel::slidersArea() const {
  return RECT{px(kPositionSliderLeft - 4), 0, px(kVolumeSliderRight + 12), px(kSliderBottom + 8)};
}

void PlayPanel::create(HWND window, ButtonBar& buttons, HWND queueList, int clientWidth) {
  window_ = window;
  buttons_ = &buttons;
  dpi_ = buttons.dpi();
  queueList_ = queueList;
  showAmp_.create("evtOvShowAmp");
  CommonSet& link = commonSet();

  {
    const ButtonBar::ImageBatch batch(buttons);
    BitmapButton& back = buttons.addButton({.x = 88, .y = 11, .image = "Editor\\PlayCntrlPrev.bmp",
                                            .tooltip = "Skip Back [A right click displays Previously Played / Most Played lists]"});
    back.onClick = [] { previous(); };
    back.onRightClick = [] { startHistview(); };
    pause_ = &buttons.addButton({.x = 108, .y = 11, .image = "Editor\\PlayCntrlPause.bmp", .tooltip = "Pause"});
    pause_->onClick = [this, &link] {
      link.evtOvPause.toggle();
      refreshStates();
    };
    play_ = &buttons.addButton({.x = 128, .y = 11, .image = "Editor\\PlayCntrlPlay.bmp", .tooltip = "Play"});
    play_->onClick = [this] {
      play();
      refreshStates();
    };
    BitmapButton& skip = buttons.addButton({.x = 148, .y = 11, .image = "Editor\\PlayCntrlSkip.bmp", .tooltip = "Skip"});
    skip.onClick = [&link] { link.evtOvSkip.set(); };
    random_ = &buttons.addButton(
        {.x = 178, .y = 12, .image = "Editor\\PlayCntrlRandPlay.bmp", .tooltip = "Randomly Play From Music Collection"});
    random_->onClick = [this, &link] {
      if (link.evtOvMyMusicRandom.toggle() && !link.evtOvPlay.test()) play();
      bumpChangeCounter();
      refreshStates();
    };
    selective_ = &buttons.addButton({.x = 267, .y = 12, .image = "Editor\\PlayCntrlSelective.bmp",
                                     .tooltip = "Selective Play of Specified - Artists / Genres / Preference"});
    selective_->onClick = [this] {
      if (onSelectivePlay) onSelectivePlay();
    };
    mute_ = &buttons.addButton({.x = 468, .y = 9, .image = "Editor\\Mute.bmp", .tooltip = "Mute"});
    mute_->onClick = [this, &link] {
      link.evtOvMute.toggle();
      refreshStates();
    };
    BitmapButton& amp = buttons.addButton({.x = 582, .y = 9, .image = "Editor\\AmpButton.bmp", .tooltip = "Orvane"});
    amp.onClick = [this] { showAmp_.set(); };
    if (!paths::installedProgram(kMenuProgram).empty()) {
      BitmapButton& menu = buttons.addButton({.x = 609, .y = 9, .image = "Editor\\MenuButton.bmp", .tooltip = "Options Menu"});
      menu.onClick = [] { startProgram(paths::installedProgram(kMenuProgram).c_str()); };
    }
    BitmapButton& playlist = buttons.addButton({.x = 636, .y = 9, .image = "Editor\\Playlist.bmp", .tooltip = "Playlist"});
    playlist.onClick = [this] {
      if (onOpenMenu) onOpenMenu(IDR_PLAYLIST_MENU);
    };
    lock_ = &buttons.addButton({.x = unscaleFromDpi(clientWidth, dpi_) - 30, .y = 10, .image = "Editor\\Un-Locked.bmp",
                                .tooltip = "Locks Music Collection (so cannot be edited)"});
    lock_->onClick = [this] {
      if (onToggleLock) onToggleLock();
    };
  }

  if (picturesDpi_ != dpi_) loadPictures();
  shownVolume_ = link.OvVolume.number();

  LVCOLUMNA column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.cx = 480;
  column.pszText = const_cast<char*>("Title");
  ListView_InsertColumn(queueList_, 0, &column);
  ListView_SetExtendedListViewStyle(queueList_, LVS_EX_INFOTIP | LVS_EX_FULLROWSELECT);
  if (HWND tips = ListView_GetToolTips(queueList_)) ::SendMessageA(tips, TTM_SETDELAYTIME, TTDT_INITIAL, 2000);
  refreshStates();
  refreshQueue();
}

void PlayPanel::moveLockButton(LayoutPoint at) {
  if (lock_ != nullptr && buttons_ != nullptr) buttons_->moveButton(*lock_, POINT{at.x, at.y});
}

void PlayPanel::setLocked(bool locked) {
  if (lock_) lock_->setLatched(locked);
}

void PlayPanel::refreshStates() {
  CommonSet& link = commonSet();
  if (pause_) pause_->setLatched(link.evtOvPause.test());
  if (play_) play_->setLatched(link.evtOvPlay.test());
  if (random_) random_->setLatched(link.evtOvMyMusicRandom.test());
  if (selective_) selective_->setLatched(selectivePlayInForce());
  if (mute_) mute_->setLatched(link.evtOvMute.test());
  if (dragging_ == Dragging::kNone) {
    TrackTime time{};
    link.OvTrackTime.get(&time);
    // Just after a jump the player has not caught up yet: keep showing where the user let go.
    if (::GetTickCount() - lastSkipRequest_ > 1000) {
      shownPercent_ = time.lengthMs == 0 ? 0 : static_cast<int>(static_cast<unsigned long long>(time.elapsedMs) * 100 / time.lengthMs);
      if (shownPercent_ > 100) shownPercent_ = 100;
    }
    shownVolume_ = link.OvVolume.number();
  }
}

bool PlayPanel::selectivePlayInForce() const {
  paths::PathBuffer list;
  paths::selectivePlayCache(list);
  return fileSizeOf(list) >= sizeof(std::uint32_t);
}

void PlayPanel::refreshQueue() {
  rows_ = queueList();
  if (!queueList_) return;
  ListView_SetItemCountEx(queueList_, static_cast<int>(rows_.size()), LVSICF_NOSCROLL);
  ::InvalidateRect(queueList_, nullptr, FALSE);
}

bool PlayPanel::mouseMessage(UINT message, POINT client) {
  switch (message) {
    case WM_LBUTTONDOWN: return mouseDown(client);
    case WM_MOUSEMOVE: return mouseMove(client);
    case WM_LBUTTONUP: return mouseUp(client);
    default: return false;
  }
}

POINT PlayPanel::at96Dpi(POINT client) const {
  return {unscaleFromDpi(client.x, dpi_), unscaleFromDpi(client.y, dpi_)};
}

bool PlayPanel::mouseDown(POINT client) {
  const POINT p = at96Dpi(client);
  if (inSliderBand(p, kPositionSliderLeft, kPositionSliderRight)) {
    dragging_ = Dragging::kPosition;
  } else if (inSliderBand(p, kVolumeSliderLeft, kVolumeSliderRight)) {
    dragging_ = Dragging::kVolume;
  } else {
    return false;
  }
  ::SetCapture(window_);
  mouseMove(client);
  return true;
}

bool PlayPanel::mouseMove(POINT client) {
  if (dragging_ == Dragging::kNone) return false;
  const POINT p = at96Dpi(client);
  if (dragging_ == Dragging::kPosition) {
    shownPercent_ = positionPercent(p.x);
  } else {
    shownVolume_ = volumeFromX(p.x);
    commonSet().OvVolume.setNumber(shownVolume_);
  }
  const RECT sliders = slidersArea();
  ::InvalidateRect(window_, &sliders, TRUE);
  return true;
}

bool PlayPanel::mouseUp(POINT client) {
  if (dragging_ == Dragging::kNone) return false;
  mouseMove(client);
  if (dragging_ == Dragging::kPosition) {
    commonSet().OvSkipToPos.setNumber(skipToPosRequest(at96Dpi(client).x));
    lastSkipRequest_ = ::GetTickCount();
  }
  dragging_ = Dragging::kNone;
  ::ReleaseCapture();
  return true;
}

void PlayPanel::drawSliders(HDC dc) const {
  const int top = px(kSliderTop);
  positionBack_.draw(dc, px(kPositionSliderLeft), top);
  const int knobX = px(kPositionSliderLeft + shownPercent_ * 115 / 100) - positionKnob_.size().cx / 2;
  positionKnob_.draw(dc, knobX, top);
  // The unlit wedge, the lit one cut where the level ends, and the knob marking the level.
  const int wedgeX = px(kVolumeWedgeLeft);
  volumeBack_.draw(dc, wedgeX, top);
  const int levelX = px(volumeLevelX(shownVolume_));
  volumeLit_.draw(dc, wedgeX, top, levelX - wedgeX);
  positionKnob_.draw(dc, levelX - positionKnob_.size().cx / 2, px(kSliderTop + 2));
}

std::string PlayPanel::lineText(std::size_t line) const {
  if (line >= rows_.size()) return {};
  const QueueRow& row = rows_[line];
  constexpr std::string_view kPlaying = "Playing ";
  if (row.kind == QueueRowKind::kPlaying && commonSet().evtOvPause.test() && row.text.rfind(kPlaying, 0) == 0)
    return "Paused " + row.text.substr(kPlaying.size());
  return row.text;
}

void PlayPanel::drawQueueRow(const DRAWITEMSTRUCT& item, const EditorColours& colours, HFONT font) const {
  if (item.itemID >= rows_.size()) return;
  const QueueRow& row = rows_[item.itemID];
  HDC dc = item.hDC;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  {
    UniqueGdiObject brush(::CreateSolidBrush(selected ? colours.selectedBackground : colours.listBackground));
    ::FillRect(dc, &item.rcItem, static_cast<HBRUSH>(brush.get()));
  }
  int indent = 20;
  const int x = item.rcItem.left + 2, y = item.rcItem.top + 1;
  switch (row.kind) {
    case QueueRowKind::kPlaying:
      (commonSet().evtOvPause.test() ? paused_ : playing_).draw(dc, x, y);
      break;
    case QueueRowKind::kNotPlaying: stopped_.draw(dc, x, y); break;
    case QueueRowKind::kRandomPlay: randomIcon_.draw(dc, x, y); break;
    case QueueRowKind::kQueuedTrack:
    case QueueRowKind::kQueuedPlaylist: indent = 40; break;
    case QueueRowKind::kPlaylistEntry: indent = 56; break;
  }
  HGDIOBJ oldFont = ::SelectObject(dc, font);
  const int oldMode = ::SetBkMode(dc, TRANSPARENT);
  const COLORREF oldText = ::SetTextColor(dc, selected ? colours.selectedText : colours.listText);
  RECT text = item.rcItem;
  text.left += indent;
  const std::string shown = lineText(item.itemID);
  ::DrawTextA(dc, shown.c_str(), static_cast<int>(shown.size()), &text,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  ::SetTextColor(dc, oldText);
  ::SetBkMode(dc, oldMode);
  ::SelectObject(dc, oldFont);
  if (item.itemState & ODS_FOCUS) ::DrawFocusRect(dc, &item.rcItem);
}

void PlayPanel::showQueueMenu(HWND window, POINT screen) const {
  LVHITTESTINFO hit{};
  hit.pt = screen;
  ::ScreenToClient(queueList_, &hit.pt);
  const int line = ListView_HitTest(queueList_, &hit);
  const bool stopped = line >= 0 && static_cast<std::size_t>(line) < rows_.size() &&
                       rows_[static_cast<std::size_t>(line)].kind == QueueRowKind::kNotPlaying;
  const bool current = line >= 0 && static_cast<std::size_t>(line) < rows_.size() &&
                       rows_[static_cast<std::size_t>(line)].kind == QueueRowKind::kPlaying;
  showPopupMenu(::GetModuleHandleA(nullptr), stopped ? IDR_STOPPED_MENU : IDR_PLAYING_MENU, window, screen,
                [stopped, current](HMENU popup) {
                  if (stopped) return;
                  ::EnableMenuItem(popup, CMD_ENQUEUE_CURRENT, MF_BYCOMMAND | (current ? MF_ENABLED : MF_GRAYED));
                  ::CheckMenuItem(popup, CMD_RANDOM_PLAY,
                                  MF_BYCOMMAND | (commonSet().evtOvMyMusicRandom.test() ? MF_CHECKED : MF_UNCHECKED));
                });
}

LRESULT PlayPanel::onQueueNotify(NMHDR* header, const TrackCollection& collection) const {
  if (!isInfoTipRequest(header)) return 0;
  const int line = reinterpret_cast<NMLVGETINFOTIPA*>(header)->iItem;
  const bool playingLine = line >= 0 && static_cast<std::size_t>(line) < rows_.size() &&
                           rows_[static_cast<std::size_t>(line)].kind == QueueRowKind::kPlaying;
  std::string tip;
  if (playingLine) {
    TrackRecord playing{};
    commonSet().OvTrackPlaying.get(&playing);
    tip = playingTrackTip(collection, playing);
  }
  answerInfoTip(header, tip);
  return 0;
}

}  // namespace orvane
