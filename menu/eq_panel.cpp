#include "menu/eq_panel.h"

#include <windowsx.h>

#include <algorithm>
#include <cstring>

#include "foundation/file_dialogs.h"
#include "foundation/file_helpers.h"
#include "suite/player_link.h"
#include "foundation/portable/text.h"
#include "foundation/settings_store.h"
#include "skin/skin_picture.h"

namespace orvane {
namespace {

constexpr RECT kCurveArea{115, 44, 394, 173};
constexpr const char* kFolderSetting = "LastAccessedFolder";

PanelSpec eqSpec() {
  PanelSpec look;
  look.className = kEqPanelClass;
  look.backdrop = "menu\\MenuEq-10band.jpg";
  look.region = "menu\\Eqrgn.bin";
  look.placement = {6, 6, 12};
  return look;
}

bool endsWithNoCase(const std::string& text, const char* end) {
  const std::size_t n = std::strlen(end);
  return text.size() >= n && equalsNoCase(std::string_view(text).substr(text.size() - n), end);
}

void rememberFolder(const std::string& path) {
  const std::size_t slash = path.find_last_of('\\');
  if (slash != std::string::npos) settings::writeText(path.substr(0, slash + 1).c_str(), kFolderSetting);
}

std::string filterOf(std::initializer_list<std::pair<const char*, const char*>> pairs) {
  std::string filter;
  for (const auto& [name, pattern] : pairs) {
    filter += name;
    filter += '\0';
    filter += pattern;
    filter += '\0';
  }
  filter += '\0';
  return filter;
}

}  // namespace

EqPositions readEqPositions() {
  EqPositions eq;
  commonSet().OvEqPositions.get(&eq);
  return eq;
}

void writeEqPositions(const EqPositions& eq) {
  commonSet().OvEqPositions.set(&eq);
  commonSet().evtOvEqPosChanged.set();
}

std::string deqFileName(const std::string& chosen) {
  return endsWithNoCase(chosen, ".deq") ? chosen : chosen + ".deq";
}

bool saveDeqFile(const std::string& path, const EqPositions& eq) {
  return replaceFileAtomically(path.c_str(), &eq, sizeof(eq));
}

bool loadEqFile(const std::string& path, EqPositions& eq) {
  if (endsWithNoCase(path, ".eqf")) {
    bool failed = false;
    const std::uint64_t size = fileSizeOf(path.c_str(), &failed);
    if (failed || size < kEqfTailBytes) return false;
    std::uint8_t tail[kEqfTailBytes];
    if (readBlockAt(path.c_str(), tail, kEqfTailBytes, static_cast<std::int64_t>(size - kEqfTailBytes)) !=
        kEqfTailBytes) {
      return false;
    }
    return importEqf(tail, eq);
  }
  std::uint8_t bytes[kDeqBytes];
  // Only the first 88 bytes of a file count, however long it is.
  if (readBlockAt(path.c_str(), bytes, kDeqBytes, 0) != kDeqBytes) return false;
  return readDeq(bytes, eq);
}

EqPanel::EqPanel() : MenuPanel(eqSpec()) {}

bool EqPanel::build() {
  on_ = &buttons().addButton({.x = 31, .y = 44, .image = "Menu\\EqOn.bmp", .tooltip = "Switched Eq On / Off"});
  on_->onClick = [this] { toggleOn(); };
  save_ = &buttons().addButton({.x = 33, .y = 96, .image = "Menu\\EqSave.bmp", .tooltip = "Saves Eq Settings"});
  save_->onClick = [this] { askSave(); };
  load_ = &buttons().addButton({.x = 33, .y = 112, .image = "Menu\\EqLoad.bmp", .tooltip = "Loads Eq Settings"});
  load_->onClick = [this] { askLoad(); };
  reset_ = &buttons().addButton(
      {.x = 33, .y = 128, .image = "Menu\\EqReset.bmp", .tooltip = "Resets Eq Settings (all to 0 dB)"});
  reset_->onClick = [this] { reset(); };

  const char* knobFiles[3] = {"Menu\\Eq10BandSlider.bmp", "Menu\\Eq10BandSlider-AboveZero.bmp",
                              "Menu\\Eq10BandSlider-BelowZero.bmp"};
  for (int i = 0; i < 3; ++i) knobs_[i] = loadPicture(skinFilePath(knobFiles[i]).c_str());
  curveColour_ = readSkinColours("menu\\EqColors.txt", {curveColour_})[0];
  shown_ = readEqPositions();
  updateOnButton();
  return true;
}

void EqPanel::updateOnButton() {
  if (on_ == nullptr) return;
  if (commonSet().evtOvEqOn.test()) {
    buttons().setLatched(*on_);
  } else {
    buttons().clearLatched(*on_);
  }
}

void EqPanel::toggleOn() {
  commonSet().evtOvEqOn.toggle();
  updateOnButton();
}

void EqPanel::showBlock(const EqPositions& eq) {
  shown_ = eq;
  redraw(&kCurveArea);
}

void EqPanel::reset() {
  EqPositions eq = readEqPositions();
  resetEq(eq);
  writeEqPositions(eq);
  showBlock(eq);
}

bool EqPanel::saveTo(const std::string& chosen) {
  if (chosen.empty()) return false;
  rememberFolder(chosen);
  return saveDeqFile(deqFileName(chosen), readEqPositions());
}

bool EqPanel::loadFrom(const std::string& chosen) {
  if (chosen.empty()) return false;
  rememberFolder(chosen);
  EqPositions eq = readEqPositions();
  if (!loadEqFile(chosen, eq)) return false;
  writeEqPositions(eq);
  showBlock(eq);
  return true;
}

void EqPanel::askSave() {
  FileDialogRequest request;
  request.owner = hwnd();
  request.title = "Save Graphic Equalizer Settings";
  request.filter = filterOf({{"Orvane Graphic Equalizer", "*.deq"}});
  request.initialFolder = settings::readText(kFolderSetting);
  request.overwritePrompt = true;
  std::string chosen;
  withoutCapture([&] { chosen = fileDialogs().saveFile ? fileDialogs().saveFile(request) : std::string(); });
  saveTo(chosen);
}

void EqPanel::askLoad() {
  FileDialogRequest request;
  request.owner = hwnd();
  request.title = "Load Stored Graphic Equalizer Settings";
  request.filter = filterOf({{"Orvane Graphic Equalizer", "*.deq"}, {"WinAmp EQF", "*.eqf"}});
  request.initialFolder = settings::readText(kFolderSetting);
  request.fileMustExist = true;
  request.pathMustExist = true;
  std::vector<std::string> chosen;
  withoutCapture([&] {
    if (fileDialogs().openFiles) chosen = fileDialogs().openFiles(request);
  });
  if (!chosen.empty()) loadFrom(chosen.front());
}

void EqPanel::onTick() {
  updateOnButton();
  // The player or another program may change the block; the panel shows what is in force.
  const EqPositions now = readEqPositions();
  if (picked_ < 0 && std::memcmp(&now, &shown_, sizeof(now)) != 0) showBlock(now);
}

LRESULT EqPanel::onPanelMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      picked_ = eqSliderAt(x, y);
      [[fallthrough]];
    case WM_MOUSEMOVE:
      if (picked_ >= 0) {
        EqPositions eq = readEqPositions();
        setEqSlider(eq, picked_, eqSliderValue(y));
        if (std::memcmp(&eq, &shown_, sizeof(eq)) != 0 || message != WM_MOUSEMOVE) {
          writeEqPositions(eq);
          showBlock(eq);
        }
      }
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      picked_ = -1;
      return 0;
    default:
      break;
  }
  return MenuPanel::onPanelMessage(message, wParam, lParam);
}

void EqPanel::drawCurve(HDC canvas) {
  double points[kEqCurvePoints];
  eqResponseCurve(shown_, points);
  POINT line[kEqCurvePoints];
  for (int i = 0; i < kEqCurvePoints; ++i) line[i] = {kEqCurveLeft + i, eqCurveY(points[i])};
  UniqueGdiObject pen(::CreatePen(PS_SOLID, 1, curveColour_));
  ScopedSelectObject select(canvas, pen.get());
  ::Polyline(canvas, line, kEqCurvePoints);
  // A line leaves out its end point; the curve's last point is drawn too.
  ::SetPixelV(canvas, line[kEqCurvePoints - 1].x, line[kEqCurvePoints - 1].y, curveColour_);
}

void EqPanel::drawKnob(HDC canvas, int x, int y, int sign) {
  HBITMAP knob = knobs_[sign == 0 ? 0 : sign > 0 ? 1 : 2].get();
  if (knob == nullptr) return;
  const SIZE size = bitmapSize(knob);
  UniqueMemoryDc source(::CreateCompatibleDC(canvas));
  ScopedSelectObject select(source.get(), knob);
  ::BitBlt(canvas, x - size.cx / 2, y - size.cy / 2, size.cx, size.cy, source.get(), 0, 0, SRCCOPY);
}

void EqPanel::drawContent(HDC canvas) {
  drawCurve(canvas);
  for (int k = 0; k < kEqShownBands; ++k) {
    drawKnob(canvas, eqBandKnobX(k), eqKnobY(shown_.bands[k]), (shown_.bands[k] > 0) - (shown_.bands[k] < 0));
  }
  drawKnob(canvas, kEqPreampKnobX, eqPreampKnobY(shown_.preamp), (shown_.preamp > 0) - (shown_.preamp < 0));
}

}  // namespace orvane
