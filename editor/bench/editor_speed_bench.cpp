// The Editor's speed under Wine over 200,000 tracks: the real dialog in this process (start to the
// first painted list, header-click sorts, search keystrokes, a page of rows) and Editor.exe as a
// process until its list has painted, each beside its floor in the same run (the scan alone, a
// plain read of the file, a trivial window program). Prints the median of each as a figure line;
// with the native run's figures given, prints the table of both.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/app/editor_dialog.h"
#include "editor/app/resource_ids.h"
#include "editor/bench/portable/speed_collection.h"
#include "editor/bench/portable/speed_table.h"
#include "editor/collection/collection_files.h"
#include "suite/player_link.h"
#include "foundation/portable/text.h"
#include "foundation/unique_handle.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "skin/list_view_selection.h"
#include "testing/test_support.h"

namespace orvane::bench {
namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

struct Options {
  int runs = 5;
  std::string nativeFigures;  // a file of the native run's figure lines
  int measures = 838;         // text measures of one page, as the native run counts them
  std::string editorProgram = ORVANE_BENCH_EDITOR_EXE;
  std::string trivialProgram = ORVANE_BENCH_TRIVIAL_EXE;
  std::string skins = ORVANE_BENCH_SKINS;
  bool searchOnly = false;  // the search figures and their parts alone, for quick rounds
  bool startOnly = false;   // the start-up figures alone, for quick rounds
  bool loadOnly = false;    // the loading figures alone
  bool selectOnly = false;  // the selection figures alone
};

class SpeedRun {
 public:
  SpeedRun(const Options& options, const std::string& installFolder)
      : options_(options), install_(installFolder), records_(makeSpeedCollection()) {
    paths::PathBuffer path;
    paths::collectionFile(path);
    collectionPath_ = path;
  }

  bool writeCollection() const {
    return testing::writeFileBytes(collectionPath_, records_.data(), records_.size() * sizeof(TrackRecord));
  }

  void note(const std::string& key, const std::vector<double>& times) {
    figures_.push_back({key, median(times)});
    std::printf("  %-16s median %9.3f ms of %zu\n", key.c_str(), median(times), times.size());
  }

  const std::vector<SpeedFigure>& figures() const { return figures_; }
  int rowsPerPage() const { return rowsPerPage_; }

  // Start to first painted list, in this process; the last dialog stays open for the rest.
  std::unique_ptr<EditorDialog> openDialogs() {
    std::vector<double> times;
    std::map<std::string, std::vector<double>> steps;
    std::vector<std::string> stepOrder;  // as the window tells them, so a new step shows too
    std::unique_ptr<EditorDialog> dialog;
    for (int i = 0; i < options_.runs; ++i) {
      if (dialog) {
        dialog->destroyWindow();
        dialog.reset();
        testing::pumpUntil([] { return false; }, std::chrono::milliseconds(50));
      }
      testing::CleanSettings fresh(install_);
      settings::setDefaults(HKEY_CURRENT_USER, settings::kSettingsKey);
      if (!writeCollection()) return nullptr;
      const auto start = Clock::now();
      auto last = start;
      // Each step of opening the window, timed from the end of the one before.
      EditorDialog::Options options;
      options.stepDone = [&](const char* step) {
        const auto now = Clock::now();
        if (!steps.contains(step)) stepOrder.emplace_back(step);
        steps[step].push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
      };
      dialog = std::make_unique<EditorDialog>(std::move(options));
      if (!dialog->open(::GetModuleHandleA(nullptr))) return nullptr;
      ::UpdateWindow(dialog->hwnd());
      ::UpdateWindow(dialog->trackList());
      const double ms = msSince(start);
      steps["painted_after"].push_back(std::chrono::duration<double, std::milli>(Clock::now() - last).count());
      HWND list = dialog->trackList();
      if (ListView_GetItemCount(list) != static_cast<int>(records_.size()) || ::GetUpdateRect(list, nullptr, FALSE)) {
        std::printf("the list did not show %zu painted rows\n", records_.size());
        return nullptr;
      }
      times.push_back(ms);
    }
    note("start_inprocess", times);
    stepOrder.emplace_back("painted_after");
    for (const std::string& step : stepOrder) note("start_" + step, steps[step]);
    // The settings of the last run stay until the dialog is closed.
    settingsKept_ = std::make_unique<testing::CleanSettings>(install_);
    return dialog;
  }

  bool sortByHeader(EditorDialog& dialog) {
    HWND list = dialog.trackList();
    HWND header = ListView_GetHeader(list);
    const int artist = headerIndex(header, columnInfo(kColumnArtist).header);
    const int album = headerIndex(header, columnInfo(kColumnAlbum).header);
    if (artist < 0 || album < 0) {
      std::printf("no Artist or Album column in the header\n");
      return false;
    }
    // A focused row makes the sort look it up again afterwards, as it does for a user.
    ListView_SetItemState(list, 0, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    std::vector<double> artistTimes, albumTimes;
    for (int i = 0; i < options_.runs; ++i) {
      for (const auto& [index, column] : {std::pair{artist, int{kColumnArtist}}, std::pair{album, int{kColumnAlbum}}}) {
        const double ms = clickHeader(header, index);
        if (dialog.collection().sortState().sortColumn != column) {
          std::printf("a header click did not sort by column %d\n", column);
          return false;
        }
        (column == kColumnArtist ? artistTimes : albumTimes).push_back(ms);
        ::UpdateWindow(list);
      }
    }
    note("sort_artist", artistTimes);
    note("sort_album", albumTimes);
    // Back to Artist order, the order the native search runs over.
    clickHeader(header, artist);
    ::UpdateWindow(list);
    return true;
  }

  // The last keystroke of a text typed into the search box, until the list's selection moved.
  bool typeIntoSearch(EditorDialog& dialog) {
    if (!::GetWindow(dialog.searchBox(), GW_CHILD)) {
      std::printf("the search box has no edit field\n");
      return false;
    }
    const SearchTexts texts = speedSearchTexts(records_);
    for (const auto& [key, text] : {std::pair<const char*, std::string>{"search_late", texts.late},
                                    std::pair<const char*, std::string>{"search_none", texts.none}}) {
      const long long expected = matchingRow(dialog, text);
      std::vector<double> times, painted, allPainted, settled;
      for (int i = 0; i < options_.runs * 3; ++i) {
        double ms = 0, withPaint = 0, withAll = 0;
        if (!keystroke(dialog, text, expected >= 0 ? expected : 0, ms, withPaint, withAll)) return false;
        times.push_back(ms);
        painted.push_back(withPaint);
        allPainted.push_back(withAll);
        settled.push_back(lastSettled_);
      }
      std::printf("  \"%s\" lands on row %lld\n", text.c_str(), expected);
      note(key, times);
      note(std::string(key) + "_painted", painted);
      note(std::string(key) + "_all_painted", allPainted);
      note(std::string(key) + "_settled", settled);
    }
    ::SetWindowTextA(::GetWindow(dialog.searchBox(), GW_CHILD), "");
    return true;
  }

  // Parts of a search keystroke: the scan alone, in this build, and the search box's own work
  // (the keystroke with every field excluded, so that nothing is searched).
  bool splitSearch(EditorDialog& dialog) {
    const SearchTexts texts = speedSearchTexts(records_);
    std::vector<double> times;
    for (int i = 0; i < options_.runs * 3; ++i) {
      ::Sleep(100);  // apart, as the keystrokes are
      const auto start = Clock::now();
      const long long row = matchingRow(dialog, texts.none);
      times.push_back(msSince(start));
      if (row >= 0) return false;
    }
    note("search_scan", times);
    HWND window = dialog.hwnd();
    for (int id : {CMD_SEARCH_TITLE, CMD_SEARCH_ARTIST, CMD_SEARCH_ALBUM})
      ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    times.clear();
    for (int i = 0; i < options_.runs * 3; ++i) {
      double ms = 0, withPaint = 0, withAll = 0;
      if (!keystroke(dialog, texts.late, 0, ms, withPaint, withAll)) return false;
      times.push_back(ms);
    }
    for (int id : {CMD_SEARCH_TITLE, CMD_SEARCH_ARTIST, CMD_SEARCH_ALBUM})
      ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    note("search_box_only", times);
    // After a sort by another column the rows' records lie scattered in memory.
    HWND header = ListView_GetHeader(dialog.trackList());
    const int title = headerIndex(header, columnInfo(kColumnTrack).header);
    const int artist = headerIndex(header, columnInfo(kColumnArtist).header);
    if (title < 0 || artist < 0) {
      std::printf("no Track or Artist column in the header\n");
      return false;
    }
    clickHeader(header, title);
    ::UpdateWindow(dialog.trackList());
    times.clear();
    for (int i = 0; i < options_.runs * 3; ++i) {
      double ms = 0, withPaint = 0, withAll = 0;
      if (!keystroke(dialog, texts.none, 0, ms, withPaint, withAll)) return false;
      times.push_back(ms);
    }
    note("search_none_scattered", times);
    clickHeader(header, artist);
    ::UpdateWindow(dialog.trackList());
    ::SetWindowTextA(::GetWindow(dialog.searchBox(), GW_CHILD), "");
    return true;
  }

  // Loading the collection file beside its floor, a plain read of the same file into memory, and
  // without the registry's file type names (only the fallback texts); the three alternate run by
  // run so that all meet the same machine.
  bool loadFigures() {
    std::vector<double> loads, reads, bare;
    for (int i = 0; i < options_.runs; ++i) {
      if (!writeCollection()) return false;
      {
        TrackCollection collection;
        const auto start = Clock::now();
        useRegisteredTypeTexts(collection);
        loadCollection(collection);
        loads.push_back(msSince(start));
        if (collection.size() != records_.size()) return false;
      }
      {
        const auto start = Clock::now();
        const std::vector<std::uint8_t> bytes = testing::readFileBytes(collectionPath_);
        reads.push_back(msSince(start));
        if (bytes.size() != records_.size() * sizeof(TrackRecord)) return false;
      }
      {
        TrackCollection collection;
        const auto start = Clock::now();
        loadCollection(collection);
        bare.push_back(msSince(start));
      }
    }
    note("load_only", loads);
    note("load_plain_read", reads);
    note("load_no_type_names", bare);
    return true;
  }

  // Parts of the figures above, to show where the time goes.
  bool splitCosts(EditorDialog& dialog) {
    if (!loadFigures()) return false;
    std::vector<double> times;
    HWND list = dialog.trackList();
    const int farRow = static_cast<int>(records_.size() - records_.size() / 50);
    std::vector<double> deselect, reveal;
    for (int i = 0; i < options_.runs * 3; ++i) {
      ListView_SetItemState(list, 0, LVIS_SELECTED, LVIS_SELECTED);
      ListView_EnsureVisible(list, 0, FALSE);
      ::UpdateWindow(list);
      auto start = Clock::now();
      clearListViewSelection(list);
      deselect.push_back(msSince(start));
      start = Clock::now();
      ListView_EnsureVisible(list, farRow, FALSE);
      reveal.push_back(msSince(start));
      ::UpdateWindow(list);
    }
    note("deselect_all", deselect);
    note("ensure_visible", reveal);
    return true;
  }

  // Selecting the last 5,000 rows, as adding does, and deselecting them, each until the list and
  // the status line have painted, through the dialog's own calls, and the same calls before their
  // painting, five times a run (one change is a few milliseconds, so one sample is mostly noise);
  // beside them, once a run, the same rows one at a time through the list.
  bool selectAddedRows(EditorDialog& dialog) {
    constexpr std::size_t kAdded = 5000;
    HWND list = dialog.trackList();
    const std::size_t last = records_.size() - 1, first = records_.size() - kAdded;
    ListView_EnsureVisible(list, static_cast<int>(last), FALSE);
    ::UpdateWindow(dialog.hwnd());
    std::vector<double> select, deselect, selectCalls, deselectCalls, byRow;
    for (int i = 0; i < options_.runs * 5; ++i) {
      auto start = Clock::now();
      dialog.selectRows(first, last);
      selectCalls.push_back(msSince(start));
      ::UpdateWindow(dialog.hwnd());
      select.push_back(msSince(start));
      if (ListView_GetSelectedCount(list) != kAdded) {
        std::fprintf(stderr, "selectRows left %u rows selected\n", ListView_GetSelectedCount(list));
        return false;
      }
      start = Clock::now();
      dialog.clearSelection();
      deselectCalls.push_back(msSince(start));
      ::UpdateWindow(dialog.hwnd());
      deselect.push_back(msSince(start));
      if (ListView_GetSelectedCount(list) != 0) {
        std::fprintf(stderr, "clearSelection left %u rows selected\n", ListView_GetSelectedCount(list));
        return false;
      }
      if (i >= options_.runs) continue;
      start = Clock::now();
      for (std::size_t row = first; row <= last; ++row)
        ListView_SetItemState(list, static_cast<int>(row), LVIS_SELECTED, LVIS_SELECTED);
      ::UpdateWindow(list);
      byRow.push_back(msSince(start));
      clearListViewSelection(list);
      ::UpdateWindow(list);
    }
    note("select_added", select);
    note("deselect_added", deselect);
    note("select_added_unpainted", selectCalls);
    note("deselect_added_unpainted", deselectCalls);
    note("select_row_by_row", byRow);
    return true;
  }

  // The text measures of one page, as many as the native run counts, on the list's font.
  void measureTexts(HWND list, int count) {
    const ScopedWindowDc listDc(list);
    HDC dc = listDc.get();
    const ScopedSelectObject font(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(list, WM_GETFONT, 0, 0)));
    const char* text = "C:\\Music\\Young Rivers 2927\\Night of fire 3\\7 Summer ghost 199998.mp3";
    std::vector<double> times;
    for (int i = 0; i < options_.runs * 3; ++i) {
      const auto start = Clock::now();
      SIZE size{};
      for (int m = 0; m < count; ++m) ::GetTextExtentPoint32A(dc, text, 20 + m % 50, &size);
      times.push_back(msSince(start));
    }
    note("measures_page", times);
  }

  bool paintPages(EditorDialog& dialog) {
    HWND list = dialog.trackList();
    ListView_EnsureVisible(list, static_cast<int>(records_.size() / 2), FALSE);
    ::UpdateWindow(list);
    RECT client{};
    ::GetClientRect(list, &client);
    rowsPerPage_ = ListView_GetCountPerPage(list);
    std::printf("  list %ldx%ld, %d rows a page\n", client.right, client.bottom, rowsPerPage_);
    // The Editor's own repaint of its rows, as after a sort or an edit; then the whole list with
    // its header, which only column changes ask for.
    CollectionView& view = dialog.collection().view();
    std::vector<double> rows, whole;
    for (int i = 0; i < options_.runs * 6; ++i) {
      auto start = Clock::now();
      view.repaint();
      ::UpdateWindow(list);
      rows.push_back(msSince(start));
      start = Clock::now();
      ::InvalidateRect(list, nullptr, FALSE);
      ::UpdateWindow(list);
      whole.push_back(msSince(start));
    }
    note("paint_page", rows);
    note("paint_with_header", whole);
    return true;
  }

  // Editor.exe from its start until its list shows every row and has nothing left to paint, with
  // the 200,000 tracks and with an empty collection; beside it the trivial window program.
  bool startPrograms() {
    std::vector<double> full, empty, trivial;
    for (int i = 0; i < options_.runs; ++i) {
      double ms = 0;
      if (!startTrivial(ms)) return false;
      trivial.push_back(ms);
      if (!startEditor(records_.size(), ms)) return false;
      full.push_back(ms);
      if (!startEditor(0, ms)) return false;
      empty.push_back(ms);
    }
    note("start_trivial", trivial);
    note("start_program", full);
    note("start_program_empty", empty);
    return true;
  }

  void closeDialog(std::unique_ptr<EditorDialog> dialog) {
    if (dialog) dialog->destroyWindow();
    dialog.reset();
    settingsKept_.reset();
  }

 private:
  bool startEditor(std::size_t tracks, double& ms) {
    CommonSet& link = commonSet();
    testing::CleanSettings fresh(install_);
    link.evtOvClose.reset();
    link.evtOvEditorRunning.reset();
    if (!testing::writeFileBytes(collectionPath_, records_.data(), tracks * sizeof(TrackRecord))) return false;
    const auto start = Clock::now();
    HANDLE process = testing::startProcess(options_.editorProgram);
    if (!process) {
      std::printf("cannot start %s\n", options_.editorProgram.c_str());
      return false;
    }
    const bool painted = waitUntilPainted(process, start, [tracks](HWND top) {
      HWND list = ::GetDlgItem(top, IDC_TRACK_LIST);
      return list && ::IsWindowVisible(list) &&
             ::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) == static_cast<LRESULT>(tracks) &&
             !::GetUpdateRect(list, nullptr, FALSE);
    });
    ms = msSince(start);
    link.evtOvClose.set();
    testing::endProcess(process, std::chrono::seconds(30));
    ::CloseHandle(process);
    link.evtOvClose.reset();
    link.evtOvEditorRunning.reset();
    if (!painted) std::printf("Editor.exe did not paint its list of %zu tracks within a minute\n", tracks);
    return painted;
  }

  bool startTrivial(double& ms) {
    const auto start = Clock::now();
    HANDLE process = testing::startProcess(options_.trivialProgram);
    if (!process) {
      std::printf("cannot start %s\n", options_.trivialProgram.c_str());
      return false;
    }
    HWND shown = nullptr;
    const bool painted = waitUntilPainted(process, start, [&shown](HWND top) {
      HWND list = ::GetWindow(top, GW_CHILD);
      shown = top;
      return list && !::GetUpdateRect(top, nullptr, FALSE) && !::GetUpdateRect(list, nullptr, FALSE);
    });
    ms = msSince(start);
    if (shown) ::PostMessageA(shown, WM_CLOSE, 0, 0);
    testing::endProcess(process, std::chrono::seconds(10));
    ::CloseHandle(process);
    if (!painted) std::printf("the trivial window did not paint within a minute\n");
    return painted;
  }

  // Polls the process's visible window until painted says so, for at most a minute.
  template <typename Painted>
  static bool waitUntilPainted(HANDLE process, Clock::time_point start, Painted painted) {
    const DWORD id = ::GetProcessId(process);
    while (msSince(start) < 60000) {
      if (HWND top = visibleWindowOf(id); top && painted(top)) return true;
      if (::WaitForSingleObject(process, 1) == WAIT_OBJECT_0) return false;
    }
    return false;
  }

  static int headerIndex(HWND header, const char* text) {
    const int count = Header_GetItemCount(header);
    for (int i = 0; i < count; ++i)
      if (testing::headerItemText(header, i) == text) return i;
    return -1;
  }

  static double clickHeader(HWND header, int index) {
    RECT item{};
    Header_GetItemRect(header, index, &item);
    const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    const auto start = Clock::now();
    ::SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageA(header, WM_LBUTTONUP, 0, at);
    return msSince(start);
  }

  // The row the search lands on from the top, found the way the dialog finds it.
  static long long matchingRow(EditorDialog& dialog, const std::string& text) {
    const search::SearchQuery query(text, dialog.searchFields());
    TrackCollection& collection = dialog.collection();
    const std::optional<std::size_t> row = search::findMatchingRowOf(
        collection.size(), query, 0, [&](std::size_t r) { return &collection.record(r); });
    return row ? static_cast<long long>(*row) : -1;
  }

  // Types the last character of text with row 0 selected: ms until the keystroke is handled,
  // withPaint until the list has also painted what it shows now, withAll until every part of the
  // window has (the search box's text and the status line too).
  // Also keeps in lastSettled_ the time until the messages the keystroke left (the scroll bar drawn
  // after the page) have been handled too.
  bool keystroke(EditorDialog& dialog, const std::string& text, long long expected, double& ms, double& withPaint,
                 double& withAll) {
    HWND list = dialog.trackList();
    HWND edit = ::GetWindow(dialog.searchBox(), GW_CHILD);
    const std::string before = text.substr(0, text.size() - 1);
    ::SetWindowTextA(edit, before.c_str());
    clearListViewSelection(list);
    ListView_SetItemState(list, 0, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    ::SendMessageA(edit, EM_SETSEL, before.size(), before.size());
    ::RedrawWindow(dialog.hwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // A user's keystrokes come far apart: the search's worker threads, which look for the next
    // scan for a moment after one, have gone to sleep, as they have when a user types.
    ::Sleep(100);
    const auto start = Clock::now();
    ::SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(text.back()), 1);
    ms = msSince(start);
    ::UpdateWindow(list);
    withPaint = msSince(start);
    ::RedrawWindow(dialog.hwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    withAll = msSince(start);
    // Timers that fell due meanwhile (the caret's) are no part of the keystroke.
    for (MSG message; ::PeekMessageA(&message, nullptr, 0, WM_TIMER - 1, PM_REMOVE) ||
                      ::PeekMessageA(&message, nullptr, WM_TIMER + 1, 0xFFFF, PM_REMOVE);)
      ::DispatchMessageA(&message);
    lastSettled_ = msSince(start);
    const int selected = ListView_GetNextItem(list, -1, LVNI_SELECTED);
    if (selected != expected) {
      std::printf("typing \"%s\" selected row %d, not %lld\n", text.c_str(), selected, expected);
      return false;
    }
    return true;
  }

  static HWND visibleWindowOf(DWORD process) {
    std::pair<DWORD, HWND> found{process, nullptr};
    ::EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
          auto* f = reinterpret_cast<std::pair<DWORD, HWND>*>(data);
          DWORD owner = 0;
          ::GetWindowThreadProcessId(window, &owner);
          if (owner != f->first || !::IsWindowVisible(window)) return TRUE;
          f->second = window;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found.second;
  }

  const Options& options_;
  std::string install_;
  std::vector<TrackRecord> records_;
  std::string collectionPath_;
  std::vector<SpeedFigure> figures_;
  std::unique_ptr<testing::CleanSettings> settingsKept_;
  double lastSettled_ = 0;  // see keystroke()
  int rowsPerPage_ = 0;
};

bool parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--runs" && hasValue) {
      options.runs = std::atoi(argv[++i]);
      if (options.runs < 1 || options.runs > 100) return false;
    } else if (arg == "--measures" && hasValue) {
      options.measures = std::atoi(argv[++i]);
    } else if (arg == "--native" && hasValue) {
      options.nativeFigures = argv[++i];
    } else if (arg == "--editor" && hasValue) {
      options.editorProgram = argv[++i];
    } else if (arg == "--skins" && hasValue) {
      options.skins = argv[++i];
    } else if (arg == "--search-only") {
      options.searchOnly = true;
    } else if (arg == "--start-only") {
      options.startOnly = true;
    } else if (arg == "--load-only") {
      options.loadOnly = true;
    } else if (arg == "--select-only") {
      options.selectOnly = true;
    } else {
      return false;
    }
  }
  return true;
}

int run(const Options& options) {
  testing::TempFolder install;
  if (!testing::copyFolder(options.skins, install.file("Skins"))) {
    std::printf("cannot copy the skins from %s\n", options.skins.c_str());
    return 1;
  }
  testing::CleanSettings clean(install.path());
  if (!openCommonSet()) {
    std::printf("cannot open the player link\n");
    return 1;
  }
  CommonSet& link = commonSet();
  const TrackRecord nothing{};
  link.OvTrackShouldPlay.set(&nothing);
  link.OvTrackPlaying.set(&nothing);
  const AmpLiveUpdate noUpdate{};
  link.OvAMPLiveUpdate.set(&noUpdate);

  SpeedRun speed(options, install.path());
  std::printf("Editor under Wine over %zu tracks, median of %d runs\n", kSpeedTracks, options.runs);
  if (options.loadOnly) {
    const bool loaded = speed.loadFigures();
    for (const SpeedFigure& f : speed.figures()) std::fputs(figureLine(f).c_str(), stdout);
    return loaded ? 0 : 1;
  }
  std::unique_ptr<EditorDialog> dialog = speed.openDialogs();
  if (options.startOnly) {
    speed.closeDialog(std::move(dialog));
    const bool started = speed.startPrograms();
    for (const SpeedFigure& f : speed.figures()) std::fputs(figureLine(f).c_str(), stdout);
    return started ? 0 : 1;
  }
  if (options.selectOnly) {
    const bool selected = dialog && speed.selectAddedRows(*dialog);
    speed.closeDialog(std::move(dialog));
    for (const SpeedFigure& f : speed.figures()) std::fputs(figureLine(f).c_str(), stdout);
    return selected ? 0 : 1;
  }
  const bool inProcess = dialog && speed.sortByHeader(*dialog) && speed.typeIntoSearch(*dialog) &&
                         speed.splitSearch(*dialog) &&
                         (options.searchOnly || (speed.paintPages(*dialog) && speed.splitCosts(*dialog) && speed.selectAddedRows(*dialog)));
  if (inProcess && options.searchOnly) {
    speed.closeDialog(std::move(dialog));
    for (const SpeedFigure& f : speed.figures()) std::fputs(figureLine(f).c_str(), stdout);
    return 0;
  }
  if (inProcess && options.measures > 0) speed.measureTexts(dialog->trackList(), options.measures);
  speed.closeDialog(std::move(dialog));
  if (!inProcess) return 1;
  if (!speed.startPrograms()) return 1;

  std::printf("rows_per_page %d\n", speed.rowsPerPage());
  for (const SpeedFigure& f : speed.figures()) std::fputs(figureLine(f).c_str(), stdout);
  if (!options.nativeFigures.empty()) {
    const std::vector<std::uint8_t> bytes = testing::readFileBytes(options.nativeFigures);
    const std::string text(bytes.begin(), bytes.end());
    std::printf("\n%s", speedTable(speed.figures(), parseFigures(text)).c_str());
  }
  return 0;
}

}  // namespace
}  // namespace orvane::bench

int main(int argc, char** argv) {
  orvane::bench::Options options;
  if (!orvane::bench::parseOptions(argc, argv, options)) {
    std::printf("usage: editor_speed_bench [--runs N] [--measures N] [--native figures.txt] [--editor Editor.exe] [--skins folder] [--search-only] [--start-only] [--load-only] [--select-only]\n");
    return 2;
  }
  const orvane::ScopedComInit com;
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES};
  ::InitCommonControlsEx(&controls);
  const int result = orvane::bench::run(options);
  std::fflush(stdout);
  return result;
}
