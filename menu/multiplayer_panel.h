#pragma once
// The Multiplayer panel, class "OrvaneMenuMulti": a remote control of the player. It shows the
// playing track (a scrolling title, position, length, channels, sample rate, bit rate) with a
// position bar that seeks when dragged, the transport buttons, the installed codecs with their
// options pages, and the two exclusive ways of joining tracks: cross fade and gapless, each with
// its number box. Its timer runs every 25 ms; every tenth tick it reads the player's state.

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/portable/player_values.h"
#include "foundation/portable/track_record.h"
#include "menu/menu_panel.h"
#include "menu/number_box.h"
#include "menu/portable/multiplayer_display.h"
#include "skin/masked_bitmap.h"
#include "skin/skinned_list.h"

namespace orvane {

inline constexpr const char* kMultiplayerPanelClass = "OrvaneMenuMulti";

class CodecRegistry;

// "CrossFadeLengthSec" (a stored 0 reads as 10) and "GapLessLatencymS" (0 reads as 80).
int crossFadeSeconds();
int gaplessLatencyMs();

class MultiplayerPanel : public MenuPanel {
 public:
  // The codecs stay the caller's; they are loaded when the panel opens if they are not yet.
  explicit MultiplayerPanel(CodecRegistry& codecs);
  ~MultiplayerPanel() override;

  void switchCrossFade();
  void switchGapless();
  // The open dialog and the hand-over of the chosen files to the player.
  void openFiles();

  BitmapButton* button(int index) const { return buttons_[index]; }
  SkinnedList* codecList() const { return codecList_.get(); }
  HWND crossFadeBox() const { return crossFadeBox_.hwnd(); }
  HWND latencyBox() const { return latencyBox_.hwnd(); }
  int dragPercent() const { return dragPercent_; }
  int markerLeft() const;
  int markerWidth() const { return marker_.size().cx; }
  const TrackDisplayTexts& texts() const { return texts_; }
  const Marquee& marquee() const { return marquee_; }

  enum ButtonIndex { kRandom, kEject, kEditor, kPrevious, kPause, kPlay, kSkip, kCrossFade, kGapless, kButtonCount };

 protected:
  bool build() override;
  void onOpened() override;
  void onTick() override;
  void freeContent() override;
  LRESULT onPanelMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void drawContent(HDC canvas) override;

 private:
  void refreshButtons();
  void refreshTrack();
  void setLatched(BitmapButton* button, bool latched);
  void drawText(HDC canvas, int x, int y, const std::string& text);

  CodecRegistry& codecs_;
  BitmapButton* buttons_[kButtonCount] = {};  // owned by the button bar
  std::unique_ptr<SkinnedList> codecList_;
  std::vector<std::size_t> codecRows_;  // per row: its plug-in's index in the registry
  NumberBox crossFadeBox_;
  NumberBox latencyBox_;
  MaskedBitmap marker_;
  UniqueFont font_;
  ColourValue textColour_ = 0x00FFFFFF;

  bool haveTrack_ = false;
  char shownPath_[kPathChars] = {};
  TrackDisplayTexts texts_;
  int titleWidth_ = 0;
  TrackTime time_{};
  Marquee marquee_;
  int dragPercent_ = -1;
  bool dragging_ = false;
  DWORD lastSeekTime_ = 0;
  bool seekSent_ = false;
  int ticks_ = 0;
};

}  // namespace orvane
