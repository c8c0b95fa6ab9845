#pragma once
// The play control panel: the skinned buttons of the band, the position and volume sliders, and
// the queue list (control 1014) mirroring what the player plays and what is queued.
#include <windows.h>
#include <functional>
#include <string>
#include <vector>
#include "editor/app/portable/editor_layout.h"
#include "editor/app/track_list.h"
#include "foundation/named_event.h"
#include "suite/portable/queue_list.h"
#include "skin/button_bar.h"

namespace orvane {

// The suite's other programs in the install folder.
inline constexpr const char* kMenuProgram = "Menu.exe";

class PlayPanel {
 public:
  // Called for the buttons whose work belongs to the window.
  std::function<void()> onToggleLock;
  std::function<void(int menuId)> onOpenMenu;
  std::function<void()> onSelectivePlay;

  // The buttons stand at the DPI of the bar, and so do the sliders until setDpi.
  void create(HWND window, ButtonBar& buttons, HWND queueList, int clientWidth);
  void moveLockButton(LayoutPoint at);
  // The sliders' and state pictures of the skin now active (create loads them unless setDpi
  // already did at the bar's DPI).
  void loadPictures();
  // The sliders drawn and hit at dpi, their pictures scaled from 96 DPI.
  void setDpi(int dpi);
  // What the sliders cover in the window's client area, with their knobs' overhang.
  RECT slidersArea() const;
  void setLocked(bool locked);

  // Pressed states from the events and the queue list from the queue files.
  void refreshStates();
  void refreshQueue();
  const std::vector<QueueRow>& rows() const { return rows_; }
  // The ".dpc" file holds at least one index.
  bool selectivePlayInForce() const;
  const BitmapButton* selectiveButton() const { return selective_; }

  // The sliders' WM_LBUTTONDOWN, WM_MOUSEMOVE and WM_LBUTTONUP; true when the message was theirs.
  bool mouseMessage(UINT message, POINT client);
  void drawSliders(HDC dc) const;
  int shownPositionPercent() const { return shownPercent_; }
  int shownVolume() const { return shownVolume_; }

  // The text of a line as drawn: the playing track's line says "Paused" while paused.
  std::string lineText(std::size_t line) const;
  void drawQueueRow(const DRAWITEMSTRUCT& item, const EditorColours& colours, HFONT font) const;
  // The right-click menu of the queue list for the line at a screen point.
  void showQueueMenu(HWND window, POINT screen) const;
  // The queue list's notifications: only the playing track's line has an info tip.
  LRESULT onQueueNotify(NMHDR* header, const TrackCollection& collection) const;

 private:
  enum class Dragging { kNone, kPosition, kVolume };
  int px(int length) const { return scaleToDpi(length, dpi_); }
  bool mouseDown(POINT client);
  bool mouseMove(POINT client);
  bool mouseUp(POINT client);
  // A client point as it would be at 96 DPI, where the sliders' arithmetic works.
  POINT at96Dpi(POINT client) const;
  int dpi_ = kDesignDpi;
  int picturesDpi_ = 0;  // the DPI the pictures were last loaded at; 0: none yet
  HWND window_ = nullptr;
  HWND queueList_ = nullptr;
  ButtonBar* buttons_ = nullptr;  // the window's; it owns the buttons below
  BitmapButton* pause_ = nullptr;
  BitmapButton* play_ = nullptr;
  BitmapButton* random_ = nullptr;
  BitmapButton* selective_ = nullptr;
  BitmapButton* mute_ = nullptr;
  BitmapButton* lock_ = nullptr;
  NamedEvent showAmp_;
  MaskedBitmap positionBack_, positionKnob_, volumeBack_, volumeLit_;
  MaskedBitmap playing_, paused_, stopped_, randomIcon_;
  Dragging dragging_ = Dragging::kNone;
  int shownPercent_ = 0;
  int shownVolume_ = 0;
  DWORD lastSkipRequest_ = 0;
  std::vector<QueueRow> rows_;
};

}  // namespace orvane
