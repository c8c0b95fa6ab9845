#include "editor/random_selector/random_selector_dialog.h"

#include <string>
#include <vector>

#include "editor/collection/portable/track_sort.h"
#include "editor/random_selector/random_selector_ids.h"
#include "editor/selective_play/portable/decimal_field.h"
#include "editor/tool_dialogs/tool_dialog.h"
#include "foundation/settings_store.h"
#include "suite/play_queue.h"

namespace orvane {
namespace {

class RandomSelectorDialog : public ToolDialog {
 public:
  RandomSelectorDialog(EditorHost& host, TrackCollection& collection, NextTrack next)
      : host_(host), collection_(collection), next_(std::move(next)) {}

 private:
  bool countMode() const { return ::IsDlgButtonChecked(hwnd(), IDC_RS_COUNT_MODE) == BST_CHECKED; }

  std::int32_t fieldValue(int id) const {
    char text[64] = {};
    ::GetDlgItemTextA(hwnd(), id, text, sizeof text);
    return decimalFieldValue(text);
  }

  void onInit() override {
    const bool count = settings::readNumber("MMCRandomSel") != 0;
    std::uint32_t tracks = settings::readNumber("MMCRandomTracks");
    std::uint32_t minutes = settings::readNumber("MMCRandomLength");
    if (tracks == 0) tracks = kDefaultRandomTracks;
    if (minutes == 0) minutes = kDefaultRandomMinutes;
    ::CheckRadioButton(hwnd(), IDC_RS_COUNT_MODE, IDC_RS_LENGTH_MODE, count ? IDC_RS_COUNT_MODE : IDC_RS_LENGTH_MODE);
    // Stored as 32-bit integers; a value written by hand past 2^31 shows as the negative it is.
    ::SetDlgItemTextA(hwnd(), IDC_RS_TRACKS, std::to_string(static_cast<std::int32_t>(tracks)).c_str());
    ::SetDlgItemTextA(hwnd(), IDC_RS_LENGTH, std::to_string(static_cast<std::int32_t>(minutes)).c_str());
    for (int id : {IDC_RS_TRACKS, IDC_RS_LENGTH, IDC_RS_SIZE, IDC_RS_KBPS})
      ::SendMessageA(item(id), EM_LIMITTEXT, 10, 0);
    enableFields();
  }

  void enableFields() {
    const bool count = countMode();
    ::EnableWindow(item(IDC_RS_TRACKS), count);
    for (int id : {IDC_RS_LENGTH, IDC_RS_SIZE, IDC_RS_KBPS, IDC_RS_CALCULATE}) ::EnableWindow(item(id), !count);
  }

  void onCommand(int id, int) override {
    switch (id) {
      case IDC_RS_COUNT_MODE:
      case IDC_RS_LENGTH_MODE: enableFields(); break;
      case IDC_RS_CALCULATE: calculate(); break;
      case IDOK: select(); break;
      case IDCANCEL: ::EndDialog(hwnd(), IDCANCEL); break;
      default: break;
    }
  }

  void calculate() {
    const std::int64_t minutes = storageMinutes(fieldValue(IDC_RS_SIZE), fieldValue(IDC_RS_KBPS));
    if (minutes < 0) return;
    ::SetDlgItemTextA(hwnd(), IDC_RS_LENGTH, std::to_string(minutes).c_str());
    ::MessageBeep(MB_OK);
  }

  void select() {
    CollectionView& view = collection_.view();
    ScopedWaitCursor wait(view);
    const bool count = countMode();
    const std::int32_t tracks = fieldValue(IDC_RS_TRACKS);
    const std::int32_t minutes = fieldValue(IDC_RS_LENGTH);
    settings::writeNumber(static_cast<std::uint32_t>(tracks), "MMCRandomTracks");
    settings::writeNumber(static_cast<std::uint32_t>(minutes), "MMCRandomLength");
    settings::writeNumber(count ? 0xFFFFFFFFu : 0u, "MMCRandomSel");

    host_.clearSelection();
    NextTrackChooser chooser;
    const NextTrack next = next_ ? next_ : NextTrack([&chooser](TrackRecord& out) { return chooser.next(out); });
    selectRandomTracks(collection_, {.countMode = count, .tracks = tracks, .minutes = minutes}, next);

    SortState& state = collection_.sortState();
    state.sortColumn = kColumnState;
    state.sortDescending = true;
    collection_.sortCollection(-1, -1, true, false);
    if (view.scrollToRow && !collection_.empty()) view.scrollToRow(0);
    std::vector<std::size_t> marked;
    for (std::size_t row = 0; row < collection_.size(); ++row)
      if (collection_.record(row).flags & TRACK_SPECIAL4) marked.push_back(row);
    host_.selectRowList(marked);
    if (view.repaint) view.repaint();
    if (view.statusChanged) view.statusChanged();
    ::EndDialog(hwnd(), IDOK);
  }

  EditorHost& host_;
  TrackCollection& collection_;
  NextTrack next_;
};

}  // namespace

bool runRandomSelector(EditorHost& host, TrackCollection& collection, const NextTrack& next) {
  RandomSelectorDialog dialog(host, collection, next);
  return dialog.runDialog(nullptr, MAKEINTRESOURCEA(IDD_RANDOM_SELECTOR), host.owner()) == IDOK;
}

}  // namespace orvane
