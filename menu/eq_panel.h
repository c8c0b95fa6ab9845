#pragma once
// The Graphic Equalizer panel, class "OrvaneMenuEq": ten band sliders and the pre-amplification
// over the response curve, the on/off switch ("evtOvEqOn"), Save and Load of ".deq" files, EQF
// import and Reset. Every change is written to "OvEqPositions" and signalled with
// "evtOvEqPosChanged" for the player to apply.

#include <windows.h>

#include <string>

#include "menu/menu_panel.h"
#include "menu/portable/eq_positions.h"

namespace orvane {

inline constexpr const char* kEqPanelClass = "OrvaneMenuEq";

// The block in the shared value, and writing it back with the signal.
EqPositions readEqPositions();
void writeEqPositions(const EqPositions& eq);

// The file a save writes: the name with ".deq" appended unless it ends in ".deq" (any case).
std::string deqFileName(const std::string& chosen);
// Writes the block as the whole file, through a temporary file replaced in one step.
bool saveDeqFile(const std::string& path, const EqPositions& eq);
// A ".eqf" file (any case) is imported, any other read as ".deq". False, leaving eq alone, for a
// file that cannot be read or is too short.
bool loadEqFile(const std::string& path, EqPositions& eq);

class EqPanel : public MenuPanel {
 public:
  EqPanel();

  // The dialog commands after the dialog: what they do with the chosen file.
  bool saveTo(const std::string& chosen);
  bool loadFrom(const std::string& chosen);
  void reset();
  void toggleOn();

  BitmapButton* onButton() const { return on_; }
  BitmapButton* saveButton() const { return save_; }
  BitmapButton* loadButton() const { return load_; }
  BitmapButton* resetButton() const { return reset_; }
  int pickedSlider() const { return picked_; }
  const EqPositions& shown() const { return shown_; }
  ColourValue curveColour() const { return curveColour_; }

 protected:
  bool build() override;
  void onTick() override;
  LRESULT onPanelMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void drawContent(HDC canvas) override;

 private:
  void showBlock(const EqPositions& eq);
  void updateOnButton();
  void drawCurve(HDC canvas);
  void drawKnob(HDC canvas, int x, int y, int sign);
  void askSave();
  void askLoad();

  BitmapButton* on_ = nullptr;  // owned by the button bar
  BitmapButton* save_ = nullptr;
  BitmapButton* load_ = nullptr;
  BitmapButton* reset_ = nullptr;
  UniqueBitmap knobs_[3];  // value 0, above 0, below 0
  ColourValue curveColour_ = 0x0000FF00;
  EqPositions shown_;
  int picked_ = -1;
};

}  // namespace orvane
