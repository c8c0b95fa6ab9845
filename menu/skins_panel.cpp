#include "menu/skins_panel.h"

#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "foundation/portable/track_record.h"
#include "menu/check_list.h"
#include "menu/shown_flag.h"

namespace orvane {
namespace {

constexpr int kModeIdBase = 200;  // option buttons 200 + mode
constexpr int kIntervalId = 210;
constexpr int kDefaultInterval = 60;

struct ModeButton {
  int mode;
  int x, y;
};
constexpr ModeButton kModeButtons[] = {{1, 141, 184}, {2, 215, 184}, {0, 141, 199}};

PanelSpec skinsSpec() {
  PanelSpec look;
  look.className = kSkinsPanelClass;
  look.backdrop = "menu\\MenuSkins.jpg";
  look.region = "menu\\MenuSkinrgn.bin";
  look.placement = {5, 5, 10};
  return look;
}

}  // namespace

std::vector<std::string> installedSkins(const std::string& skinsFolder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  UniqueFindFile search(::FindFirstFileA((skinsFolder + "*").c_str(), &found));
  if (!search) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
    const std::string name = found.cFileName;
    if (name == "." || name == "..") continue;
    const std::string marker = skinsFolder + name + "\\" + kSkinMarkerFile;
    if (marker.size() >= kPathChars) continue;
    const DWORD attributes = ::GetFileAttributesA(marker.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
    names.push_back(name);
  } while (::FindNextFileA(search.get(), &found));
  return names;
}

int skinChangeInterval() {
  const auto stored = static_cast<std::int32_t>(settings::readNumber("SkinRandomLen"));
  return stored == 0 ? kDefaultInterval : stored;
}

SkinsPanel::SkinsPanel() : MenuPanel(skinsSpec()) {}

SkinsPanel::~SkinsPanel() { freeContent(); }

void SkinsPanel::freeContent() { list_.reset(); }

bool SkinsPanel::build() {
  newSkin_.create("evtOvNewSkin");
  switch_ = &buttons().addButton(
      {.x = 25, .y = 181, .image = "Menu\\SkinSwitchTo.bmp", .tooltip = "Switches to Selected Skin"});
  switch_->onClick = [this] { switchToSelected(); };

  makeList();

  const auto stored = static_cast<std::int32_t>(settings::readNumber("SkinChangeOpt"));
  const int mode = mode_ = stored == 1 || stored == 2 ? stored : 0;
  for (const ModeButton& b : kModeButtons) {
    // The three make one group of their own, so checking one unchecks only the other two.
    const DWORD group = &b == &kModeButtons[0] ? WS_GROUP : 0;
    modes_[b.mode] = ::CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON | group,
                                       b.x, b.y, 13, 12, hwnd(),
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(kModeIdBase + b.mode)),
                                       instance(), nullptr);
  }
  if (modes_[mode] != nullptr) ::SendMessageA(modes_[mode], BM_SETCHECK, BST_CHECKED, 0);
  takeModeBackground();

  interval_.create(hwnd(), kIntervalId, {265, 181, 265 + 27, 181 + 18}, skinChangeInterval());
  interval_.onChange = [](std::int32_t value) {
    settings::writeNumber(static_cast<std::uint32_t>(value == 0 ? kDefaultInterval : value), "SkinRandomLen");
  };
  return true;
}

void SkinsPanel::makeList() {
  list_ = makeCheckList(*this, "menu\\SkinColors.txt", {30, 40, 370, 168});
  paths::PathBuffer folder;
  paths::skinsFolder(folder);
  names_ = installedSkins(folder);
  for (const std::string& name : names_) list_->addRow(name, shownFlagChecked(name.c_str(), settings::kSkinKey));
  list_->onCheck = [this](int row, bool) {
    if (row < 0 || row >= static_cast<int>(names_.size())) return;
    list_->setChecked(row, flipShownFlag(names_[static_cast<std::size_t>(row)].c_str(), settings::kSkinKey));
  };
}

// The radio buttons sit on the backdrop: their background is the backdrop's colour beside them.
void SkinsPanel::takeModeBackground() {
  const COLORREF behind = canvas() != nullptr ? ::GetPixel(canvas(), kModeButtons[0].x - 2, kModeButtons[0].y + 6) : CLR_INVALID;
  if (behind != CLR_INVALID) modeBackground_.reset(::CreateSolidBrush(behind));
}

void SkinsPanel::onSkinReloaded() {
  const int selected = list_ ? list_->selectedIndex() : -1;
  list_.reset();
  makeList();
  list_->setSelected(selected);
  takeModeBackground();
  for (HWND mode : modes_) {
    if (mode != nullptr) ::InvalidateRect(mode, nullptr, TRUE);
  }
}

void SkinsPanel::onOpened() {
  if (modes_[mode_] != nullptr) ::SetFocus(modes_[mode_]);
}

bool SkinsPanel::switchToSelected() {
  const int row = list_ ? list_->selectedIndex() : -1;
  if (row < 0 || row >= static_cast<int>(names_.size())) return false;
  settings::writeText(names_[static_cast<std::size_t>(row)].c_str(), "[SetActive]", HKEY_CURRENT_USER,
                      settings::kSkinKey);
  newSkin_.set();
  // The panel that switched shows the new skin at once; the menu beside it follows on its timer.
  reloadSkin();
  return true;
}

LRESULT SkinsPanel::onPanelMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CTLCOLORSTATIC && modeBackground_) {
    const HWND control = reinterpret_cast<HWND>(lParam);
    if (control == modes_[0] || control == modes_[1] || control == modes_[2]) {
      LOGBRUSH brush{};
      ::GetObjectA(modeBackground_.get(), sizeof(brush), &brush);
      ::SetBkColor(reinterpret_cast<HDC>(wParam), brush.lbColor);
      return reinterpret_cast<LRESULT>(modeBackground_.get());
    }
  }
  if (message == WM_COMMAND) {
    if (interval_.handleCommand(wParam, lParam)) return 0;
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && id >= kModeIdBase && id < kModeIdBase + 3) {
      settings::writeNumber(static_cast<std::uint32_t>(id - kModeIdBase), "SkinChangeOpt");
      return 0;
    }
  }
  return MenuPanel::onPanelMessage(message, wParam, lParam);
}

}  // namespace orvane
