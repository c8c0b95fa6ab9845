#include "menu/amp_panel.h"

#include <windowsx.h>

#include "suite/player_link.h"
#include "menu/portable/amp_controls.h"

namespace orvane {
namespace {

constexpr const char* kSelectorPictures[] = {"menu\\AmpSelectorMultiplayer.bmp", "menu\\AmpSelectorAlbumplayer.bmp",
                                             "menu\\AmpSelectorRadio.bmp", "menu\\AmpSelectorAux.bmp"};
constexpr POINT kLamps[] = {{80, 139}, {87, 151}, {87, 165}, {80, 177}};
constexpr RECT kVolumeArea{139, 47, 211, 62};
constexpr RECT kBalanceArea{253, 43, 323, 63};

PanelSpec ampSpec() {
  PanelSpec look;
  look.className = kAmpPanelClass;
  look.backdrop = "menu\\MenuAmp.jpg";
  look.region = "menu\\MenuAmprgn.bin";
  look.placement = {5, 5, 10};
  return look;
}

}  // namespace

AmpPanel::AmpPanel(const SoundOutputList& outputs) : MenuPanel(ampSpec()), outputs_(outputs) {}

AmpPanel::~AmpPanel() { freeContent(); }

void AmpPanel::freeContent() { list_.reset(); }

bool AmpPanel::build() {
  CommonSet& link = commonSet();
  ButtonArgs power{.x = 33, .y = 45, .image = "Menu\\AmpPower.bmp", .tooltip = "Power Off (Close Orvane)",
                   .latched = true};
  power_ = &buttons().addButton(power);
  power_->onClick = [this] {
    commonSet().evtOvClose.set();
    close();
  };
  mute_ = &buttons().addButton({.x = 115, .y = 43, .image = "Menu\\AmpVolumeMute.bmp", .tooltip = "Mute"});
  mute_->onClick = [this] {
    commonSet().evtOvMute.toggle();
    updateMute();
  };
  multiplayer_ = &buttons().addButton(
      {.x = 89, .y = 137, .image = "Menu\\AmpMultiplayer.bmp", .tooltip = "Switches to Multiplayer"});
  multiplayer_->onClick = [this] {
    setSelector(kSelectorMultiplayer);
    loadSelector(kSelectorMultiplayer);
    redraw();
  };
  configure_ = &buttons().addButton(
      {.x = 292, .y = 213, .image = "Menu\\AmpConfigure.bmp", .tooltip = "Configures Selected 'Output To' Item"});
  configure_->onClick = [this] { configure(); };

  const std::vector<ColourValue> colours = readSkinColours("menu\\AmpColors.txt", {0x00FFFFFF, 0x0000FFFF});
  SkinnedListArgs listArgs;
  listArgs.area = {176, 123, 330, 203};
  listArgs.upArrow = "Menu\\UpArrow.bmp";
  listArgs.downArrow = "Menu\\DownArrow.bmp";
  listArgs.textColour = colours[0];
  listArgs.highlightColour = colours[1];
  listArgs.tipsForCutRows = true;
  list_ = std::make_unique<SkinnedList>(*this, listArgs);
  std::vector<std::string> names;
  for (const auto& output : outputs_) names.emplace_back(output->displayName);
  list_->setRows(names);
  if (const SoundOutputPlugin* chosen = defaultSoundOutput(outputs_)) {
    for (std::size_t i = 0; i < outputs_.size(); ++i) {
      if (outputs_[i].get() == chosen) selected_ = static_cast<int>(i);
    }
  }
  list_->setSelected(selected_);
  list_->onSelect = [this](int row) {
    if (row < 0 || row >= static_cast<int>(outputs_.size())) return;
    selected_ = row;
    setDefaultSoundOutput(outputs_[static_cast<std::size_t>(row)]->displayName);
  };

  ledOn_.load("menu\\LedOn.bmp");
  ledOff_.load("menu\\LEDOff.bmp");
  volumeBar_.load("menu\\Ampvolume.bmp");
  balanceKnob_.load("menu\\AmpSlider.bmp", nullptr);
  loadSelector(link.OvSelectorSwitch.number());
  volume_ = link.OvVolume.number();
  balance_ = link.OvBalance.number();
  updateMute();
  return true;
}

void AmpPanel::loadSelector(int selector) {
  if (selector == selector_) return;
  selector_ = selector;
  if (selector >= 0 && selector < 4) {
    selectorPicture_.load(kSelectorPictures[selector], nullptr);
  } else {
    selectorPicture_.reset();  // an input this panel does not know shows no knob
  }
}

void AmpPanel::updateMute() {
  if (mute_ == nullptr) return;
  if (commonSet().evtOvMute.test()) {
    buttons().setLatched(*mute_);
  } else {
    buttons().clearLatched(*mute_);
  }
}

void AmpPanel::configure() {
  if (selected_ < 0 || selected_ >= static_cast<int>(outputs_.size())) return;
  const SoundOutputPlugin& output = *outputs_[static_cast<std::size_t>(selected_)];
  withoutCapture([&output] { showSoundOutputOptions(output); });
}

void AmpPanel::onTick() {
  CommonSet& link = commonSet();
  if (link.evtOvClose.test()) {
    close();
    return;
  }
  const int selector = link.OvSelectorSwitch.number();
  if (selector != selector_) {
    loadSelector(selector);
    redraw();
  }
  updateMute();
  const int volume = link.OvVolume.number();
  if (volume != volume_) {
    volume_ = volume;
    redraw(&kVolumeArea);
  }
  const int balance = link.OvBalance.number();
  if (balance != balance_) {
    balance_ = balance;
    redraw(&kBalanceArea);
  }
}

LRESULT AmpPanel::onPanelMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_LBUTTONDOWN:
      draggingVolume_ = inAmpVolumeArea(x, y);
      draggingBalance_ = !draggingVolume_ && inAmpBalanceArea(x, y);
      [[fallthrough]];
    case WM_MOUSEMOVE:
      if (draggingVolume_) {
        volume_ = ampVolumeFromX(x);
        commonSet().OvVolume.setNumber(volume_);
        redraw(&kVolumeArea);
      } else if (draggingBalance_) {
        balance_ = ampBalanceFromX(x);
        commonSet().OvBalance.setNumber(balance_);
        redraw(&kBalanceArea);
      }
      return 0;
    case WM_LBUTTONUP:
      draggingVolume_ = draggingBalance_ = false;
      return 0;
    default:
      break;
  }
  return MenuPanel::onPanelMessage(message, wParam, lParam);
}

void AmpPanel::drawContent(HDC canvas) {
  selectorPicture_.draw(canvas, 45, 144);
  for (int i = 0; i < 4; ++i) (i == selector_ ? ledOn_ : ledOff_).draw(canvas, kLamps[i].x, kLamps[i].y);
  volumeBar_.draw(canvas, 139, 47, ampVolumeBarWidth(volume_));
  balanceKnob_.draw(canvas, ampBalanceKnobCentre(balance_) - balanceKnob_.size().cx / 2, 45);
}

}  // namespace orvane
