#pragma once
// The player's small window, shown on "evtOvShowAmp": the track playing and the play state.
// Closing it only hides it; the player runs on.

#include <windows.h>

#include <functional>
#include <string>

#include "foundation/window_base.h"

namespace orvane {

inline constexpr const char* kAmpWindowClass = "OrvaneAmp";
inline constexpr const char* kAmpWindowTitle = "amp";
enum AmpWindowControl : int { kAmpTrackText = 101, kAmpStateText = 102, kAmpAboutText = 103 };
inline constexpr const char* kAmpAboutLine =
    "Orvane amp by Kelmora. Key mappings are not part of this player.";
// Sent to the player's window: 1 while the New Track Lookout is in a look, 0 between looks, so
// whoever asked for a look can tell when it has ended.
inline constexpr UINT kAmpLookoutLooking = WM_APP + 1;

class AmpWindow final : public WindowBase {
 public:
  std::function<bool()> lookoutLooking;

  AmpWindow() = default;
  ~AmpWindow() override;

  bool create(HINSTANCE instance);
  void show();
  void setTexts(const std::string& track, const std::string& state);

 protected:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void onPaint(HDC dc, const RECT& area) override;

 private:
  void setText(int id, const std::string& text, std::string& shown);

  std::string track_;
  std::string state_;
};

}  // namespace orvane
