#pragma once
// Drawing the rows of the track list from the records: the Editor's colours, the state icons,
// the star and boost bars and the fitted texts. Nothing of the collection is copied.
#include <windows.h>
#include <commctrl.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <string_view>
#include "editor/collection/portable/track_collection.h"
#include "foundation/unique_handle.h"
#include "skin/portable/colour_file.h"

namespace orvane {

// Ten colours by role (1 list background ... 10 inactive text) and the band's gradient.
struct EditorColours {
  ColourValue role[10];
  ColourValue gradientStart;
  ColourValue gradientEnd;
  ColourValue operator[](int n) const { return role[n - 1]; }
};
EditorColours readEditorColours();

// A skin bitmap with its mask, drawn so that the mask's white lets the background show.
class MaskedBitmap {
 public:
  void load(const char* skinFileName);
  // An image list's picture, drawn over black, with its mask.
  void fromImageList(HIMAGELIST list, int index);
  bool loaded() const { return static_cast<bool>(image_); }
  SIZE size() const { return size_; }
  // Draws at most width pixels of it.
  void draw(HDC dc, int x, int y, int width = kWhole) const;
  static constexpr int kWhole = 1 << 30;
 private:
  void selectIntoDcs();
  UniqueBitmap image_;
  UniqueBitmap mask_;
  // Each picture stays selected in a DC of its own: selecting for every draw is slow.
  UniqueMemoryDc imageDc_;
  UniqueMemoryDc maskDc_;
  SIZE size_{0, 0};
};

struct RowLook {
  const EditorColours* colours = nullptr;
  std::string_view playingPath;  // of "OvTrackPlaying"
  bool locked = false;
  HFONT font = nullptr;
  const int* columnIds = nullptr;  // column id of each display position
  const int* widths = nullptr;     // current width of each display position
  int columnCount = 0;
};

class TrackListPainter {
 public:
  void loadBitmaps();
  int preferenceWidth() const { return preference_.size().cx; }
  int boostBarWidth() const { return boostBar_.size().cx; }
  const MaskedBitmap& playingBitmap() const { return playing_; }
  void drawRow(const DRAWITEMSTRUCT& item, const TrackCollection& collection, const RowLook& look) const;

 private:
  void drawStateIcon(HDC dc, int x, int y, const TrackRecord& record, bool playing) const;
  int shellIconFor(const char* path) const;
  HBRUSH brushFor(ColourValue colour) const;
  HIMAGELIST shellIcons_ = nullptr;  // the system's; not ours
  // Icon index by extension: the types of neighbouring rows alternate, and asking the shell is slow.
  mutable std::vector<std::pair<std::string, int>> iconOfExtension_;
  mutable std::vector<std::pair<ColourValue, UniqueGdiObject>> brushes_;
  // The shell's icons as bitmaps of the screen's format, which draw far faster than the list.
  mutable std::vector<std::pair<int, std::unique_ptr<MaskedBitmap>>> iconBitmaps_;
  MaskedBitmap newTrack_, missing_, excluded_, special_[4], preference_, preferenceOff_, prefPointer_;
  MaskedBitmap boostAuto_, boostNoAuto_, boostBar_, boostPointer_, playing_;
};

// The cell text of the Date Added column: the user's long date, no time-zone shift.
std::string dateAddedText(std::uint64_t fileTime);

}  // namespace orvane
