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
#include "editor/tags/tag_bars.h"
#include "foundation/unique_handle.h"
#include "skin/masked_bitmap.h"
#include "skin/portable/colour_file.h"

namespace orvane {

// The Editor's colours by role, in the order of the skin's "Editor\\Colors.txt": ten colours
// (list background ... inactive text) and the band's gradient.
struct EditorColours {
  ColourValue listBackground;
  ColourValue listText;
  ColourValue panelText;
  ColourValue selectedBackground;
  ColourValue selectedText;
  ColourValue panelHighlight;
  ColourValue statusShadow;
  ColourValue statusFace;
  ColourValue playlistText;
  ColourValue inactiveText;
  ColourValue gradientStart;  // the band's gradient, when the skin has no backdrop picture
  ColourValue gradientEnd;
};
// Every colour of the file, in its order.
inline constexpr ColourValue EditorColours::*kEditorColourRoles[] = {
    &EditorColours::listBackground,     &EditorColours::listText,     &EditorColours::panelText,
    &EditorColours::selectedBackground, &EditorColours::selectedText, &EditorColours::panelHighlight,
    &EditorColours::statusShadow,       &EditorColours::statusFace,   &EditorColours::playlistText,
    &EditorColours::inactiveText,       &EditorColours::gradientStart, &EditorColours::gradientEnd};
// The skin's colours; the system's window, selection and button colours when no skin has a colour
// file.
EditorColours readEditorColours();

// The advance of each character of one font: a text's width is their sum, one look-up a
// character instead of asking the font for each cell (under Wine a tenth of a page's paint).
// Known only when the font adds nothing between characters and a byte is a character.
struct CharWidths {
  LOGFONTA font{};
  bool known = false;
  int height = 0;  // of a line of text
  int width[256]{};
};
// The width of text by its characters' widths.
int summedWidth(const CharWidths& widths, std::string_view text);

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
  // The skin's row pictures; the shell's icon list apart, as the shell's first answer is slow and
  // the two can be fetched at once. They touch different members, so two threads may.
  void loadBitmaps();
  void loadShellIcons();
  int preferenceWidth() const { return bars_.preferenceWidth(); }
  int boostBarWidth() const { return bars_.boostBarWidth(); }
  const MaskedBitmap& playingBitmap() const { return playing_; }
  void drawRow(const DRAWITEMSTRUCT& item, const TrackCollection& collection, const RowLook& look) const;
  // The character widths of the font selected in dc, found once per font; drawRow sums them
  // for its texts when they are known and the DC adds no spacing between characters.
  const CharWidths& charWidthsOf(HDC dc) const;

 private:
  // Every picture is cut to room pixels, so none reaches into the next cell.
  void drawStateIcon(HDC dc, int x, int y, const TrackRecord& record, bool playing, int room) const;
  int shellIconFor(const char* path) const;
  HBRUSH brushFor(ColourValue colour) const;
  HIMAGELIST shellIcons_ = nullptr;  // the system's; not ours
  // Icon index by extension: the types of neighbouring rows alternate, and asking the shell is slow.
  mutable std::vector<std::pair<std::string, int>> iconOfExtension_;
  mutable std::vector<std::pair<ColourValue, UniqueGdiObject>> brushes_;
  mutable CharWidths charWidths_;
  // The shell's icons as bitmaps of the screen's format, which draw far faster than the list.
  mutable std::vector<std::pair<int, std::unique_ptr<MaskedBitmap>>> iconBitmaps_;
  MaskedBitmap newTrack_, missing_, excluded_, special_[4], playing_;
  TagBars bars_;
};

}  // namespace orvane
