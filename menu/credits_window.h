#pragma once
// The credits game's window "SpaceInv" ("Orvane Credits"): a captioned pop-up of 402 x 324
// centred on the work area, drawing the game into a 400 x 300 picture every 25 ms tick and
// playing its sounds from "menusounds\" of the install folder. It runs until its close box.

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "foundation/unique_handle.h"
#include "menu/credits_pictures.h"
#include "menu/portable/credits_game.h"
#include "foundation/window_base.h"

namespace orvane {

inline constexpr const char* kCreditsClass = "SpaceInv";
inline constexpr const char* kCreditsTitle = "Orvane Credits";

// The file name of each sound in "menusounds\".
const char* gameSoundFile(GameSound sound);

class CreditsWindow : public WindowBase {
 public:
  // Each sound the game asks for, as a full path; the program hands it to its sound player.
  std::function<void(const std::string& path)> playSound;

  explicit CreditsWindow(CreditsGame::RandomBelow random);
  ~CreditsWindow() override;

  // Creates the window and pictures, starts the hints page and shows the window with its timer.
  bool open(HINSTANCE instance, RECT workArea);
  // Handles messages until the window is closed.
  void run();
  // One tick as the timer runs it: the game's step, its sounds and the drawing.
  void step();

  CreditsGame& game() { return game_; }

 protected:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void onPaint(HDC dc, const RECT& area) override;

 private:
  void draw();
  void drawBlock();
  void blit(HBITMAP picture, int x, int y);

  CreditsGame game_;
  CreditsPictures pictures_;
  // Each picture before the memory DC it is selected into, so the DC goes first.
  UniqueBitmap fieldPicture_;
  UniqueMemoryDc field_;
  UniqueBitmap blockPicture_;
  UniqueMemoryDc block_;
  UniqueFont cellFont_;
  UniqueFont scoreFont_;
  UniqueFont overFont_;
  std::string soundFolder_;
};

}  // namespace orvane
