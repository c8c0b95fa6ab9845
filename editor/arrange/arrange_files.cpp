#include "editor/arrange/arrange_files.h"

#include <commctrl.h>

#include <cstdio>
#include <memory>
#include <utility>

#include "editor/adding/adding_services.h"
#include "foundation/file_dialogs.h"
#include "editor/arrange/arrange_settings.h"
#include "editor/arrange/arrange_worker.h"
#include "editor/arrange/char_replace_settings.h"
#include "editor/arrange/file_naming_dialog.h"
#include "editor/arrange/portable/arrangement_pattern.h"
#include "editor/collection/collection_files.h"
#include "editor/tool_dialogs/tool_dialog_ids.h"
#include "foundation/message_box.h"
#include "suite/player_link.h"
#include "foundation/portable/text.h"
#include "foundation/unique_handle.h"
#include "editor/tool_dialogs/tool_dialog.h"

namespace orvane::arrange {
namespace {

constexpr UINT kWorkerNews = WM_APP + 14;
constexpr UINT_PTR kCloseWatchTimer = 1;
constexpr UINT kCloseWatchMs = 100;
// While files move, the collection file is saved this often, so the player's random draws, which
// read it, find most tracks where they now are.
constexpr ULONGLONG kSaveEveryMs = 5000;

std::string itemText(HWND dialog, int id) {
  char text[kPathChars] = {};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

std::string formatted(const char* format, const std::string& value) {
  char text[kPathChars + 160];
  std::snprintf(text, sizeof text, format, value.c_str());
  return text;
}

bool canWriteIn(const std::string& folder) {
  std::string probe = folder;
  if (probe.back() != '\\') probe += '\\';
  probe += "~orvane-arrange.tmp";
  UniqueFile file(CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
  return static_cast<bool>(file);
}

class ArrangeFilesDialog : public ToolDialog {
 private:
  void onInit() override {
    pattern_ = readArrangement();
    SendDlgItemMessageA(hwnd(), IDC_ARRANGE_ROOT, EM_LIMITTEXT, kPathChars - 1, 0);
    SetDlgItemTextA(hwnd(), IDC_ARRANGE_ROOT, readArrangeRoot().c_str());
    showPattern();
  }

  void showPattern() {
    SetDlgItemTextA(hwnd(), IDC_ARRANGE_PATTERN, displayFormOf(pattern_).c_str());
    std::string example = sampleName(pattern_, itemText(hwnd(), IDC_ARRANGE_ROOT));
    SetDlgItemTextA(hwnd(), IDC_ARRANGE_EXAMPLE, example.empty() ? "" : ("For example: " + example).c_str());
  }

  void onCommand(int id, int code) override {
    switch (id) {
      case IDC_ARRANGE_ROOT:
        if (code == EN_CHANGE) showPattern();
        break;
      case IDC_ARRANGE_BROWSE: {
        std::string folder = fileDialogs().browseFolder ? fileDialogs().browseFolder(hwnd(), kSelectRootTitle) : "";
        if (!folder.empty()) SetDlgItemTextA(hwnd(), IDC_ARRANGE_ROOT, folder.c_str());
        break;
      }
      case IDC_ARRANGE_SET: {
        FileNamingRequest request{kSetArrangementTitle, pattern_, itemText(hwnd(), IDC_ARRANGE_ROOT)};
        if (editFileNaming(hwnd(), request)) {
          pattern_ = request.codeForm;
          showPattern();
        }
        break;
      }
      case IDOK: onBegin(); break;
      case IDCANCEL: EndDialog(hwnd(), IDCANCEL); break;
      default: break;
    }
  }

  void onBegin() {
    std::string root(trimmed(itemText(hwnd(), IDC_ARRANGE_ROOT)));
    std::string refusal = refuseRoot(hwnd(), root);
    if (!refusal.empty()) {
      showMessage(hwnd(), refusal.c_str(), kCaption, MB_OK | MB_ICONSTOP);
      return;
    }
    writeArrangeRoot(root);
    writeArrangement(pattern_);
    EndDialog(hwnd(), IDOK);
  }

  std::string pattern_;
};

// "Arranging Music Collection": runs the worker and takes its moves into the collection.
class ArrangingDialog : public ToolDialog {
 public:
  ArrangingDialog(TrackCollection& collection, ArrangeSettings settings)
      : collection_(collection), settings_(std::move(settings)) {}

 protected:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case kWorkerNews: onNews(); return 0;
      case WM_TIMER:
        if (wParam == kCloseWatchTimer && commonSet().evtOvClose.test()) onClose();
        return 0;
      default: return ToolDialog::handleMessage(message, wParam, lParam);
    }
  }
  void onCommand(int id, int) override {
    if (id == IDCANCEL) onClose();
  }

 private:
  void onInit() override {
    SendDlgItemMessageA(hwnd(), IDC_ARRANGING_BAR, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
    std::vector<ArrangeItem> items;
    items.reserve(collection_.size());
    for (std::size_t row = 0; row < collection_.size(); ++row) {
      const TrackRecord& record = collection_.record(row);
      std::string genre = collection_.genres().exists() ? collection_.genres().genreText(record.genreIds) : "";
      items.push_back({row, record, std::move(genre)});
    }
    worker_ = std::make_unique<ArrangeWorker>(std::move(items), settings_, hwnd(), kWorkerNews);
    lastSave_ = GetTickCount64();
    worker_->start();
    SetTimer(hwnd(), kCloseWatchTimer, kCloseWatchMs, nullptr);
  }

  void onNews() {
    if (!worker_) return;
    if (saving_) {
      // The save's retry question runs its own loop: this news is taken once the save is over.
      newsWhileSaving_ = true;
      return;
    }
    // Asked before the moves are taken, so every move made before the request is in the save.
    const bool saveWanted = worker_->saveWanted();
    bool changed = false;
    for (const ArrangedMove& move : worker_->takeMoves()) changed |= apply(move);
    if (changed && collection_.view().repaint) collection_.view().repaint();
    unsaved_ |= changed;
    if (unsaved_ && !worker_->finished() && (saveWanted || GetTickCount64() - lastSave_ >= kSaveEveryMs)) {
      saving_ = true;
      saveCollection(collection_, false);
      saving_ = false;
      unsaved_ = false;
      lastSave_ = GetTickCount64();
      if (std::exchange(newsWhileSaving_, false)) PostMessageA(hwnd(), kWorkerNews, 0, 0);
    }
    if (saveWanted) worker_->savedMoves();
    const bool finished = worker_->finished();
    int percent = finished ? 100 : worker_->percent();
    char status[48];
    std::snprintf(status, sizeof status, "%d%% Complete", percent);
    SetDlgItemTextA(hwnd(), IDC_ARRANGING_STATUS, finished ? kArrangingCompleted : status);
    SetDlgItemTextA(hwnd(), IDC_ARRANGING_FILE, finished ? "" : worker_->currentFile().c_str());
    SendDlgItemMessageA(hwnd(), IDC_ARRANGING_BAR, PBM_SETPOS, static_cast<WPARAM>(percent), 0);
    if (finished && !saved_) finish();
  }

  // The record is found at its row or, when rows moved meanwhile, by its old path.
  bool apply(const ArrangedMove& move) {
    long long row = -1;
    if (move.row < collection_.size() && equalsNoCase(fieldText(collection_.record(move.row).path), move.from))
      row = static_cast<long long>(move.row);
    else
      row = collection_.findPath(move.from);
    if (row < 0) return false;
    copyBounded(collection_.record(static_cast<std::size_t>(row)).path, move.to);
    return true;
  }

  void finish() {
    worker_->join();
    for (const ArrangedMove& move : worker_->takeMoves()) apply(move);
    saved_ = true;
    KillTimer(hwnd(), kCloseWatchTimer);
    saveCollection(collection_, false);
    if (collection_.view().repaint) collection_.view().repaint();
    if (closing_) EndDialog(hwnd(), IDOK);
  }

  void onClose() {
    if (saved_) {
      EndDialog(hwnd(), IDOK);
      return;
    }
    closing_ = true;
    worker_->requestStop();  // its last news ends the dialog
  }

  TrackCollection& collection_;
  ArrangeSettings settings_;
  std::unique_ptr<ArrangeWorker> worker_;
  bool closing_ = false;
  bool saved_ = false;
  bool unsaved_ = false;  // moves taken into the collection since it was last saved
  bool saving_ = false;
  bool newsWhileSaving_ = false;
  ULONGLONG lastSave_ = 0;
};

}  // namespace

std::string refuseRoot(HWND owner, const std::string& root) {
  if (root.empty()) return "Please choose a root folder.";
  if (root.size() >= kPathChars - 2) return "The root folder's path is too long.";
  DWORD attributes = GetFileAttributesA(root.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    std::string question = formatted("The folder '%s' does not exist.\r\nCreate it?", root);
    if (showMessage(owner, question.c_str(), kCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
      return formatted("Nothing was moved: the folder '%s' does not exist.", root);
    std::string inside = root.back() == '\\' ? root : root + "\\";
    if (!createFoldersOnTheWay(inside) || GetFileAttributesA(root.c_str()) == INVALID_FILE_ATTRIBUTES)
      return formatted("The folder '%s' could not be created.", root);
    attributes = GetFileAttributesA(root.c_str());
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
    return formatted("'%s' is a file, not a folder. Please choose a folder as the root.", root);
  if (!canWriteIn(root)) return formatted("Files cannot be written in '%s'. Please choose another root folder.", root);
  return {};
}

bool arrangeFiles(EditorHost& host, TrackCollection& collection) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&controls);
  ArrangeFilesDialog settingsDialog;
  if (settingsDialog.runDialog(nullptr, MAKEINTRESOURCEA(IDD_ARRANGE_FILES), host.owner()) != IDOK) return false;
  if (collection.empty()) return true;
  ArrangeSettings settings;
  settings.root = readArrangeRoot();
  settings.pattern = readArrangement();
  settings.replacements = readCharReplacements();
  ArrangingDialog arranging(collection, std::move(settings));
  arranging.runDialog(nullptr, MAKEINTRESOURCEA(IDD_ARRANGING), host.owner());
  return true;
}

}  // namespace orvane::arrange
