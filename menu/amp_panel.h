#pragma once
// The Amp panel, class "OrvaneMenuAMP": the input the player uses, volume and balance, mute,
// switching the input to the Multiplayer, the sound output ("Output To") and power off. Its
// timer brings the input, mute, volume and balance up to date with what the player changes.

#include <windows.h>

#include <memory>

#include "menu/menu_panel.h"
#include "menu/sound_outputs.h"
#include "skin/masked_bitmap.h"
#include "skin/skinned_list.h"

namespace orvane {

inline constexpr const char* kAmpPanelClass = "OrvaneMenuAMP";

class AmpPanel : public MenuPanel {
 public:
  // The outputs stay the program's; the list is read when the panel opens.
  explicit AmpPanel(const SoundOutputList& outputs);
  ~AmpPanel() override;

  int selectedOutput() const { return selected_; }
  SkinnedList* outputList() const { return list_.get(); }
  BitmapButton* muteButton() const { return mute_; }
  BitmapButton* powerButton() const { return power_; }
  BitmapButton* multiplayerButton() const { return multiplayer_; }
  BitmapButton* configureButton() const { return configure_; }
  int shownSelector() const { return selector_; }

 protected:
  bool build() override;
  void onTick() override;
  void freeContent() override;
  LRESULT onPanelMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void drawContent(HDC canvas) override;

 private:
  void loadSelector(int selector);
  void updateMute();
  void configure();

  const SoundOutputList& outputs_;
  std::unique_ptr<SkinnedList> list_;
  int selected_ = -1;
  BitmapButton* power_ = nullptr;  // owned by the button bar
  BitmapButton* mute_ = nullptr;
  BitmapButton* multiplayer_ = nullptr;
  BitmapButton* configure_ = nullptr;
  MaskedBitmap selectorPicture_;
  MaskedBitmap ledOn_;
  MaskedBitmap ledOff_;
  MaskedBitmap volumeBar_;
  MaskedBitmap balanceKnob_;
  int selector_ = -1;
  int volume_ = 0;
  int balance_ = 50;
  bool draggingVolume_ = false;
  bool draggingBalance_ = false;
};

}  // namespace orvane
