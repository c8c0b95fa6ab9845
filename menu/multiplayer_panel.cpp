#include "menu/multiplayer_panel.h"

#include <windowsx.h>

#include <cstring>
#include <vector>

#include "foundation/codec_host.h"
#include "foundation/file_dialogs.h"
#include "foundation/portable/text.h"
#include "suite/play_queue.h"
#include "suite/program_starters.h"
#include "suite/player_link.h"
#include "foundation/settings_store.h"

namespace orvane {
namespace {

constexpr int kCrossFadeBoxId = 220;
constexpr int kLatencyBoxId = 221;
constexpr int kDefaultCrossFadeSeconds = 10;
constexpr int kDefaultLatencyMs = 80;
constexpr std::uint32_t kOn = 0xFFFFFFFFu;  // -1
constexpr DWORD kSeekHoldMilliseconds = 2001;
constexpr int kTicksPerRead = 10;
constexpr const char* kFolderSetting = "LastAccessedFolder";

constexpr RECT kPositionArea{69, 35, 354, 55};
constexpr RECT kMarqueeArea{22, 58, 351, 77};
constexpr RECT kTextArea{208, 78, 349, 104};
constexpr POINT kMarqueeAt{24, 60};

PanelSpec multiplayerSpec() {
  PanelSpec look;
  look.className = kMultiplayerPanelClass;
  look.backdrop = "menu\\MenuMulti.jpg";
  look.region = "menu\\MenuMultirgn.bin";
  look.placement = {8, 5, 10};
  look.timerMilliseconds = 25;
  return look;
}

bool settingOn(const char* name) { return settings::readNumber(name) != 0; }

}  // namespace

int crossFadeSeconds() {
  const auto stored = static_cast<std::int32_t>(settings::readNumber("CrossFadeLengthSec"));
  return stored == 0 ? kDefaultCrossFadeSeconds : stored;
}

int gaplessLatencyMs() {
  const auto stored = static_cast<std::int32_t>(settings::readNumber("GapLessLatencymS"));
  return stored == 0 ? kDefaultLatencyMs : stored;
}

MultiplayerPanel::MultiplayerPanel(CodecRegistry& codecs) : MenuPanel(multiplayerSpec()), codecs_(codecs) {}

MultiplayerPanel::~MultiplayerPanel() { freeContent(); }

void MultiplayerPanel::freeContent() { codecList_.reset(); }

bool MultiplayerPanel::build() {
  struct PlacedButton {
    ButtonIndex index;
    ButtonArgs args;
  };
  const PlacedButton placed[] = {
      {kRandom, {.x = 24, .y = 90, .image = "menu\\MultiRandom.bmp", .tooltip = "Randomly Play From Music Collection"}},
      {kEject, {.x = 49, .y = 90, .image = "menu\\MultiEject.bmp", .tooltip = "Open File(s)"}},
      {kEditor, {.x = 80, .y = 90, .image = "menu\\MultiEditor.bmp", .tooltip = "My Music Collection"}},
      {kPrevious,
       {.x = 104, .y = 90, .image = "menu\\Multiprev.bmp",
        .tooltip = "Skip Back [A right click displays Previously Played / Most Played lists]"}},
      {kPause, {.x = 128, .y = 90, .image = "menu\\Multipause.bmp", .tooltip = "Pause"}},
      {kPlay, {.x = 152, .y = 90, .image = "menu\\Multiplay.bmp", .tooltip = "Play"}},
      {kSkip, {.x = 176, .y = 90, .image = "menu\\Multiskip.bmp", .tooltip = "Skip"}},
      {kCrossFade,
       {.x = 52, .y = 122, .image = "menu\\MultiCheckBox.bmp",
        .tooltip = "Cross Fade - New Tracks Fade in, Whilst Track Playing Fades Out"}},
      {kGapless,
       {.x = 42, .y = 200, .image = "menu\\MultiGapless.bmp",
        .tooltip = "Gapless - Removes Silence Gap Between Audio Tracks"}},
  };
  for (const PlacedButton& s : placed) buttons_[s.index] = &buttons().addButton(s.args);

  CommonSet& link = commonSet();
  buttons_[kRandom]->onClick = [this] {
    commonSet().evtOvMyMusicRandom.toggle();
    bumpChangeCounter();
    refreshButtons();
  };
  buttons_[kEject]->onClick = [this] { openFiles(); };
  buttons_[kEditor]->onClick = [this] {
    startEditor();
    closeWithMenu();
  };
  buttons_[kPrevious]->onClick = [this] { previous(); };
  buttons_[kPrevious]->onRightClick = [this] {
    startHistview();
    closeWithMenu();
  };
  buttons_[kPause]->onClick = [this] {
    commonSet().evtOvPause.toggle();
    bumpChangeCounter();
    refreshButtons();
  };
  buttons_[kPlay]->onClick = [this, &link] {
    if (link.evtOvPlay.test()) {
      if (link.evtOvPause.test()) {
        link.evtOvPause.reset();
      } else {
        link.evtOvPlay.reset();
      }
      bumpChangeCounter();
    } else {
      play();
    }
    refreshButtons();
  };
  buttons_[kSkip]->onClick = [] { commonSet().evtOvSkip.set(); };
  buttons_[kCrossFade]->onClick = [this] { switchCrossFade(); };
  buttons_[kGapless]->onClick = [this] { switchGapless(); };
  setLatched(buttons_[kCrossFade], settingOn("CrossFadeOn"));
  setLatched(buttons_[kGapless], settingOn("GapLessOn"));

  const std::vector<ColourValue> colours = readSkinColours("menu\\MultiColors.txt", {0x00FFFFFF, 0x0000FFFF});
  textColour_ = colours[0];
  SkinnedListArgs args;
  // The rows start under the "Codecs" heading (drawn at y 107, 14 high) rather than at y 116,
  // where the heading would run into the first row.
  args.area = {210, 122, 344, 186};
  args.upArrow = "Menu\\UpArrow.bmp";
  args.downArrow = "Menu\\DownArrow.bmp";
  args.textColour = colours[0];
  args.highlightColour = colours[1];
  args.tipsForCutRows = true;
  codecList_ = std::make_unique<SkinnedList>(*this, args);
  codecs_.ensureLoaded();
  codecRows_.clear();
  const auto& plugins = codecs_.plugins();
  for (std::size_t i = 0; i < plugins.size(); ++i) {
    // A library without "WhatFormats" is no codec (the decoder library an MP3 plug-in loads sits
    // in the same folder): it gets no row.
    if (plugins[i]->whatFormats == nullptr) continue;
    char name[kCodecExtensionChars] = {};
    char description[kCodecDescriptionChars] = {};
    plugins[i]->whatFormats(kCodecQueryLibrary, name, description);
    name[sizeof(name) - 1] = '\0';  // a plug-in that fills the whole width still ends here
    // A plug-in that gives no name is shown by its file title rather than as an empty row.
    codecList_->addRow(name[0] != '\0' ? std::string(name) : fileTitle(plugins[i]->file));
    codecRows_.push_back(i);
  }
  codecList_->onSelect = [this](int row) {
    if (row < 0 || row >= static_cast<int>(codecRows_.size())) return;
    const auto& plugins = codecs_.plugins();
    const std::size_t plugin = codecRows_[static_cast<std::size_t>(row)];
    if (plugin >= plugins.size()) return;
    const CodecShowAboutOptionsPage show = plugins[plugin]->showAboutOptionsPage;
    if (show != nullptr) withoutCapture([show] { show(); });
  };

  marker_.load("menu\\MultiPosition.bmp", nullptr);
  font_ = makePanelFont();

  crossFadeBox_.create(hwnd(), kCrossFadeBoxId, {89, 171, 89 + 27, 171 + 18}, crossFadeSeconds());
  crossFadeBox_.onChange = [](std::int32_t seconds) {
    settings::writeNumber(static_cast<std::uint32_t>(seconds == 0 ? kDefaultCrossFadeSeconds : seconds),
                          "CrossFadeLengthSec");
  };
  latencyBox_.create(hwnd(), kLatencyBoxId, {107, 201, 107 + 37, 201 + 18}, gaplessLatencyMs());
  latencyBox_.onChange = [](std::int32_t ms) { settings::writeNumber(static_cast<std::uint32_t>(ms), "GapLessLatencymS"); };

  refreshButtons();
  refreshTrack();
  return true;
}

void MultiplayerPanel::onOpened() { crossFadeBox_.focus(); }

void MultiplayerPanel::setLatched(BitmapButton* button, bool latched) {
  if (button == nullptr) return;
  if (latched) {
    buttons().setLatched(*button);
  } else {
    buttons().clearLatched(*button);
  }
}

void MultiplayerPanel::switchCrossFade() {
  if (settingOn("CrossFadeOn")) {
    settings::writeNumber(0, "CrossFadeOn");
    setLatched(buttons_[kCrossFade], false);
    return;
  }
  settings::writeNumber(kOn, "CrossFadeOn");
  setLatched(buttons_[kCrossFade], true);
  if (settingOn("GapLessOn")) {
    settings::writeNumber(0, "GapLessOn");
    setLatched(buttons_[kGapless], false);
  }
}

void MultiplayerPanel::switchGapless() {
  if (settingOn("GapLessOn")) {
    settings::writeNumber(0, "GapLessOn");
    setLatched(buttons_[kGapless], false);
    return;
  }
  settings::writeNumber(kOn, "GapLessOn");
  setLatched(buttons_[kGapless], true);
  if (settingOn("CrossFadeOn")) {
    settings::writeNumber(0, "CrossFadeOn");
    setLatched(buttons_[kCrossFade], false);
  }
}

void MultiplayerPanel::openFiles() {
  FileDialogRequest request;
  request.owner = hwnd();
  request.title = "Select Music File(s)";
  request.filter = codecs_.musicFilesFilter();
  request.initialFolder = settings::readText(kFolderSetting);
  request.multiSelect = true;
  request.fileMustExist = true;
  request.pathMustExist = true;
  std::vector<std::string> chosen;
  withoutCapture([&] {
    if (fileDialogs().openFiles) chosen = fileDialogs().openFiles(request);
  });
  if (chosen.empty()) return;
  for (const std::string& path : chosen) playNow(path.c_str());
  const std::size_t slash = chosen.front().find_last_of('\\');
  if (slash != std::string::npos) settings::writeText(chosen.front().substr(0, slash + 1).c_str(), kFolderSetting);
  closeWithMenu();
}

void MultiplayerPanel::refreshButtons() {
  CommonSet& link = commonSet();
  setLatched(buttons_[kRandom], link.evtOvMyMusicRandom.test());
  setLatched(buttons_[kPause], link.evtOvPause.test());
  setLatched(buttons_[kPlay], link.evtOvPlay.test());
}

void MultiplayerPanel::refreshTrack() {
  CommonSet& link = commonSet();
  TrackRecord track{};
  link.OvTrackPlaying.get(&track);
  if (!haveTrack_ || std::memcmp(track.path, shownPath_, sizeof(shownPath_)) != 0) {
    haveTrack_ = true;
    std::memcpy(shownPath_, track.path, sizeof(shownPath_));
    texts_ = trackDisplayTexts(track);
    marquee_.cancelSecond();
    titleWidth_ = 0;
    if (canvas() != nullptr && font_) {
      ScopedSelectObject select(canvas(), font_.get());
      SIZE size{};
      ::GetTextExtentPoint32A(canvas(), texts_.title.c_str(), static_cast<int>(texts_.title.size()), &size);
      titleWidth_ = size.cx;
    }
  }
  if (seekSent_ && ::GetTickCount() - lastSeekTime_ < kSeekHoldMilliseconds) return;
  seekSent_ = false;
  if (!dragging_) dragPercent_ = -1;
  link.OvTrackTime.get(&time_);
}

int MultiplayerPanel::markerLeft() const {
  const int percent = dragPercent_ >= 0 ? dragPercent_ : multiPlayedPercent(time_.elapsedMs, time_.lengthMs);
  return multiMarkerLeft(percent, marker_.size().cx);
}

void MultiplayerPanel::onTick() {
  if (commonSet().evtOvClose.test()) {
    close();
    return;
  }
  if (++ticks_ >= kTicksPerRead) {
    ticks_ = 0;
    refreshButtons();
    refreshTrack();
  }
  marquee_.advance(titleWidth_);
  redraw(&kPositionArea);
  redraw(&kMarqueeArea);
  redraw(&kTextArea);
}

LRESULT MultiplayerPanel::onPanelMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_COMMAND:
      if (crossFadeBox_.handleCommand(wParam, lParam) || latencyBox_.handleCommand(wParam, lParam)) return 0;
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      if (inMultiSeekBar(x, y)) {
        dragging_ = true;
        dragPercent_ = multiDragPercent(x, marker_.size().cx);
        redraw(&kPositionArea);
        return 0;
      }
      break;
    case WM_MOUSEMOVE:
      if (dragging_) {
        dragPercent_ = multiDragPercent(x, marker_.size().cx);
        refreshTrack();
        redraw(&kPositionArea);
        return 0;
      }
      break;
    case WM_LBUTTONUP:
      if (dragging_) {
        dragging_ = false;
        if (dragPercent_ != -1) {
          commonSet().OvSkipToPos.setNumber(dragPercent_ + 1);
          lastSeekTime_ = ::GetTickCount();
          seekSent_ = true;
        }
        return 0;
      }
      break;
    default:
      break;
  }
  return MenuPanel::onPanelMessage(message, wParam, lParam);
}

void MultiplayerPanel::drawText(HDC canvas, int x, int y, const std::string& text) {
  ::TextOutA(canvas, x, y, text.c_str(), static_cast<int>(text.size()));
}

void MultiplayerPanel::drawContent(HDC canvas) {
  marker_.draw(canvas, markerLeft(), 36);
  if (!font_) return;
  ScopedSelectObject select(canvas, font_.get());
  ::SetBkMode(canvas, TRANSPARENT);
  ::SetTextColor(canvas, textColour_);
  drawText(canvas, 211, 107, "Codecs");
  UniqueGdiObject pen(::CreatePen(PS_SOLID, 1, textColour_));
  {
    ScopedSelectObject selectPen(canvas, pen.get());
    ::MoveToEx(canvas, 210, 106, nullptr);
    ::LineTo(canvas, 347, 106);
  }
  drawText(canvas, 210, 78, playTimeText(time_.elapsedMs));
  drawText(canvas, 247, 78, playTimeText(time_.lengthMs));
  drawText(canvas, 285, 78, texts_.channels);
  drawText(canvas, 210, 90, texts_.sampleRate);
  drawText(canvas, 285, 90, texts_.bitRate);

  // The marquee strip: the copies are clipped to it, over the backdrop already drawn there.
  const RECT strip{kMarqueeAt.x, kMarqueeAt.y, kMarqueeAt.x + kMarqueeWidth, kMarqueeAt.y + kMarqueeHeight};
  const int n = static_cast<int>(texts_.title.size());
  ::ExtTextOutA(canvas, strip.left + marquee_.first, strip.top + 4, ETO_CLIPPED, &strip, texts_.title.c_str(), n,
                nullptr);
  if (marquee_.hasSecond) {
    ::ExtTextOutA(canvas, strip.left + marquee_.second, strip.top + 4, ETO_CLIPPED, &strip, texts_.title.c_str(),
                  n, nullptr);
  }
}

}  // namespace orvane
