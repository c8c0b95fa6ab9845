#pragma once
// The Histview window: a skinned pop-up of class "OvPreviouslyPlayed" that shows one of the three
// history lists, 18 rows at a time, and plays or queues a track with one click.

#include <windows.h>

#include <cstdint>
#include <functional>

#include "histview/portable/history_lists.h"
#include "skin/skin_change_watch.h"
#include "skin/skinned_window.h"

namespace orvane {

inline constexpr const char* kHistviewClass = "OvPreviouslyPlayed";
inline constexpr int kHistviewRows = 18;

// Why the window closes: by the user (the next start centres on the pointer again) or because the
// suite closes (the place is kept).
enum class HistviewClose { kByUser, kBySuite };

struct HistoryLists {
  TrackList previouslyPlayed;
  TrackList mostPlayed;
  TrackList newest;
};

// Reads the three lists: the player's ".Previously Played" file and the active collection.
TrackList readPreviouslyPlayed();
HistoryLists readHistoryLists();

class HistviewWindow : public SkinnedWindow {
 public:
  // Play or queue a record; close when the command hides the window.
  std::function<void(const TrackRecord&)> onPlay;
  std::function<void(const TrackRecord&)> onEnqueue;
  std::function<void(HistviewClose)> onClose;
  // Re-reads the Previously Played list (the 2-second timer found a change).
  std::function<TrackList()> reloadPreviouslyPlayed;

  // Creates the window hidden, 400 x 400 at (x, y), with every skin file loaded.
  bool open(HINSTANCE instance, HistoryMode mode, HistoryLists lists, int x, int y);

  HistoryMode mode() const { return mode_; }
  void setMode(HistoryMode mode);
  const TrackList& shownList() const;
  int firstVisibleRow() const { return firstVisibleRow_; }
  int hoverIndex() const { return hoverIndex_; }
  int hoverRow() const { return hoverRow_; }
  void setFirstVisibleRow(int row);
  void setLastChangeCount(std::int32_t count) { lastChangeCount_ = count; }
  std::int32_t lastChangeCount() const { return lastChangeCount_; }
  ColourValue normalColour() const { return normalColour_; }
  ColourValue highlightColour() const { return highlightColour_; }

  // The 2-second check: the skin again after a switch, the list on a change of
  // "OvPlayListChanged", close on "evtOvClose".
  void onTimerTick(std::int32_t changeCount, bool suiteClosing);

  // Scroll bar geometry, window coordinates.
  static constexpr int kBarLeft = 237;
  static constexpr int kBarRight = 246;
  static constexpr int kBarTop = 63;
  static constexpr int kBarLength = 218;
  static constexpr int kBarBottom = 281;

 protected:
  LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void drawContent(HDC canvas) override;
  void onSkinReloaded() override;

 private:
  void drawRow(HDC dc, int row);
  void drawScrollBar(HDC dc);
  void redrawList();
  void updateHover(POINT client);
  void clearHover();
  void onLeftDown(POINT client);
  void onLeftUp(POINT client);
  void onCommand(int command);
  void act(int command, int index);
  int indexAt(POINT client) const;
  bool rowIsCut(int index) const;
  HistoryRowText rowText(int index) const;
  void scrollArrow(int direction);

  HistoryLists lists_;
  HistoryMode mode_ = HistoryMode::kPreviouslyPlayed;
  int firstVisibleRow_ = 0;
  int hoverIndex_ = -1;
  int hoverRow_ = -1;
  int menuIndex_ = -1;
  std::int32_t lastChangeCount_ = 0;
  ColourValue normalColour_ = 0;
  ColourValue highlightColour_ = 0;
  UniqueBitmap titles_[3];
  UniqueFont font_;
  UniqueFont boldFont_;
  int tooltipRect_ = 0;
  bool draggingThumb_ = false;
  int grabOffset_ = 0;
  unsigned repeatTicks_ = 0;
  SkinChangeWatch skinWatch_;
};

}  // namespace orvane
