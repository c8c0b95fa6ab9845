#pragma once
// The player's small window, shown on "evtOvShowAmp": the track playing and the play state.
// Closing it only hides it; the player runs on.

#include <windows.h>

#include <string>

namespace orvane {

inline constexpr const char* kAmpWindowClass = "OrvaneAmp";
inline constexpr const char* kAmpWindowTitle = "amp";
enum AmpWindowControl : int { kAmpTrackText = 101, kAmpStateText = 102, kAmpAboutText = 103 };
inline constexpr const char* kAmpAboutLine =
    "Orvane amp by Kelmora. Key mappings are not part of this player.";

class AmpWindow {
 public:
  AmpWindow() = default;
  ~AmpWindow();
  AmpWindow(const AmpWindow&) = delete;
  AmpWindow& operator=(const AmpWindow&) = delete;

  bool create(HINSTANCE instance);
  void show();
  void setTexts(const std::string& track, const std::string& state);
  HWND handle() const { return window_; }

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void setText(int id, const std::string& text, std::string& shown);

  HWND window_ = nullptr;
  std::string track_;
  std::string state_;
};

}  // namespace orvane
