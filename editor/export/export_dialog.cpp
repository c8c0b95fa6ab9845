#include "editor/export/export_dialog.h"

#include <string>
#include <vector>

#include "editor/collection/portable/track_sort.h"
#include "editor/export/export_ids.h"
#include "editor/export/portable/export_document.h"
#include "editor/tool_dialogs/tool_dialog.h"
#include "foundation/clipboard.h"
#include "foundation/file_dialogs.h"
#include "foundation/file_helpers.h"
#include "foundation/message_box.h"
#include "foundation/portable/text.h"
#include "foundation/replacing_file.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"

namespace orvane {
namespace {

// The largest preset the fields can fill: four bytes and the text for each of the seven texts,
// and the four flag bytes.
constexpr std::size_t kLargestPreset =
    7 * 4 + kLayoutLimit + kTopLimit + kBottomLimit + 4 * kTitleTextLimit + 4;

struct TextField {
  int id;
  std::string ExportSettings::*text;
  std::size_t limit;  // with the NUL
  const char* value;
};

const TextField kTextFields[] = {
    {IDC_EX_LAYOUT, &ExportSettings::layout, kLayoutLimit, "VrxExportLayout"},
    {IDC_EX_TOP, &ExportSettings::top, kTopLimit, "VrxExportTop"},
    {IDC_EX_BOTTOM, &ExportSettings::bottom, kBottomLimit, "VrxExportBottom"},
    {IDC_EX_BEFORE_ARTIST, &ExportSettings::beforeArtist, kTitleTextLimit, "VrxExportBeforeArtist"},
    {IDC_EX_AFTER_ARTIST, &ExportSettings::afterArtist, kTitleTextLimit, "VrxExportAfterArtist"},
    {IDC_EX_BEFORE_ALBUM, &ExportSettings::beforeAlbum, kTitleTextLimit, "VrxExportBeforeAlbum"},
    {IDC_EX_AFTER_ALBUM, &ExportSettings::afterAlbum, kTitleTextLimit, "VrxExportAfterAlbum"},
};

std::string windowText(HWND window) {
  std::string text(static_cast<std::size_t>(::GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::string systemReason(DWORD error) {
  char text[256] = "";
  ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text, sizeof text,
                   nullptr);
  return std::string(trimmed(text));
}

// Writes bytes through a temporary file that replaces path once whole; a message names the reason
// when it could not.
bool writeReplacing(HWND owner, const std::string& path, const void* data, std::size_t size) {
  ReplacingFile file(path.c_str());
  if (file.isOpen() && file.write(data, size) && file.commit()) return true;
  const std::string message = "Could not write \"" + path + "\".\r\n" + systemReason(file.error());
  showMessage(owner, message.c_str(), kCaption, MB_OK | MB_ICONSTOP);
  return false;
}

class ExportDialog : public ToolDialog {
 public:
  ExportDialog(EditorHost& host, TrackCollection& collection) : host_(host), collection_(collection) {}

 private:

  void onInit() override {
    for (const TextField& f : kTextFields) ::SendMessageA(item(f.id), EM_LIMITTEXT, f.limit - 1, 0);
    show(readExportSettings());
  }

  void show(const ExportSettings& s) {
    for (const TextField& f : kTextFields) ::SetDlgItemTextA(hwnd(), f.id, (s.*f.text).c_str());
    ::CheckDlgButton(hwnd(), IDC_EX_ARTIST_TITLE, s.artistTitles ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(hwnd(), IDC_EX_ALBUM_TITLE, s.albumTitles ? BST_CHECKED : BST_UNCHECKED);
    ::CheckRadioButton(hwnd(), IDC_EX_CLIPBOARD, IDC_EX_FILE, s.toClipboard ? IDC_EX_CLIPBOARD : IDC_EX_FILE);
    ::CheckDlgButton(hwnd(), IDC_EX_HTML, s.html ? BST_CHECKED : BST_UNCHECKED);
  }

  ExportSettings shown() const {
    ExportSettings s;
    for (const TextField& f : kTextFields) {
      std::string text = windowText(item(f.id));
      if (text.size() > f.limit - 1) text.resize(f.limit - 1);
      s.*f.text = std::move(text);
    }
    s.artistTitles = ::IsDlgButtonChecked(hwnd(), IDC_EX_ARTIST_TITLE) == BST_CHECKED;
    s.albumTitles = ::IsDlgButtonChecked(hwnd(), IDC_EX_ALBUM_TITLE) == BST_CHECKED;
    s.toClipboard = ::IsDlgButtonChecked(hwnd(), IDC_EX_CLIPBOARD) == BST_CHECKED;
    s.html = ::IsDlgButtonChecked(hwnd(), IDC_EX_HTML) == BST_CHECKED;
    return s;
  }

  void onCommand(int id, int) override {
    switch (id) {
      case IDC_EX_EXPORT: exportCollection(); break;
      case IDC_EX_SAVE_PRESET: savePreset(); break;
      case IDC_EX_LOAD_PRESET: loadPreset(); break;
      case IDCANCEL: ::EndDialog(hwnd(), IDCANCEL); break;
      default: break;
    }
  }

  std::string choose(bool save, const char* title, const std::string& filter) {
    FileDialogRequest request;
    request.owner = hwnd();
    request.title = title;
    request.filter = filter;
    request.overwritePrompt = save;
    request.fileMustExist = !save;
    request.pathMustExist = true;
    if (save) return fileDialogs().saveFile ? fileDialogs().saveFile(request) : std::string();
    const std::vector<std::string> files = fileDialogs().openFiles ? fileDialogs().openFiles(request)
                                                                  : std::vector<std::string>{};
    return files.empty() ? std::string() : files.front();
  }

  void savePreset() {
    std::string path = choose(true, "Vrx - Save Export Preset", std::string("Vrx Export Preset\0*.dxp\0", 25));
    if (path.empty()) return;
    if (extensionOf(path).empty()) path += ".dxp";
    const std::vector<std::uint8_t> bytes = presetBytes(shown());
    writeReplacing(hwnd(), path, bytes.data(), bytes.size());
  }

  void loadPreset() {
    const std::string path = choose(false, "Vrx - Load Export Preset", std::string("Vrx Export Preset\0*.dxp\0", 25));
    if (path.empty()) return;
    // One byte past the largest preset is enough to refuse a larger file.
    std::vector<std::uint8_t> bytes(kLargestPreset + 1);
    const std::uint32_t got = readBlockAt(path.c_str(), bytes.data(), static_cast<std::uint32_t>(bytes.size()), 0);
    const std::optional<ExportSettings> preset = got <= kLargestPreset ? readPreset(bytes.data(), got) : std::nullopt;
    if (!preset) {
      showMessage(hwnd(), kPresetRefusedMessage, kCaption, MB_OK | MB_ICONSTOP);
      return;
    }
    show(*preset);
  }

  void exportCollection() {
    CollectionView& view = collection_.view();
    const ExportSettings s = shown();
    std::string text;
    {
      ScopedWaitCursor wait(view);
      storeExportSettings(s);
      paths::PathBuffer collectionPath;
      paths::activeCollection(collectionPath);

      // Grouped by artist (albums within) or by album; the user's sort comes back afterwards.
      userSort_ = collection_.sortState();
      sorted_ = s.artistTitles || s.albumTitles;
      if (sorted_) {
        SortState& state = collection_.sortState();
        state.sortColumn = s.artistTitles ? kColumnArtist : kColumnAlbum;
        state.sortDescending = false;
        state.secondarySortColumn = s.artistTitles ? kColumnAlbum : -1;
        collection_.sortCollection(-1, -1, true, false);
      }
      // In row order, so taken after the grouping sort.
      std::vector<const TrackRecord*> tracks;
      tracks.reserve(collection_.size());
      for (std::size_t row = 0; row < collection_.size(); ++row) tracks.push_back(&collection_.record(row));
      const ExportTotals totals = exportTotals(tracks, fileTitle(collectionPath), &collection_.genres());
      text = exportText(s, totals, tracks);
    }
    if (s.toClipboard) {
      if (!placeOnClipboard(hwnd(), CF_TEXT, text.c_str(), text.size() + 1))
        showMessage(hwnd(), "Could not put the export on the clipboard.", kCaption, MB_OK | MB_ICONSTOP);
    } else {
      writeToChosenFile(s.html, text);
    }
    if (sorted_) {
      collection_.sortState() = userSort_;
      collection_.sortCollection(-1, -1, true, false);
    }
    ::EndDialog(hwnd(), IDOK);
  }

  void writeToChosenFile(bool html, const std::string& text) {
    const std::string filter = html ? std::string("HTML Files\0*.html;*.htm\0All Files\0*.*\0", 39)
                                    : std::string("Text Files\0*.txt\0All Files\0*.*\0", 32);
    std::string path = choose(true, "Vrx - Export Database To:", filter);
    if (path.empty()) return;
    if (extensionOf(path).empty()) path += html ? ".html" : ".txt";
    writeReplacing(hwnd(), path, text.data(), text.size());
  }

  EditorHost& host_;
  TrackCollection& collection_;
  SortState userSort_{};
  bool sorted_ = false;
};

}  // namespace

ExportSettings readExportSettings() {
  ExportSettings s;
  for (const TextField& f : kTextFields) {
    std::string text = settings::readText(f.value);
    if (text.size() > f.limit - 1) text.resize(f.limit - 1);
    s.*f.text = std::move(text);
  }
  s.artistTitles = settings::readNumber("VrxExportNoArtistTitle") == 0;
  s.albumTitles = settings::readNumber("VrxExportNoAlbumTitle") == 0;
  s.toClipboard = settings::readNumber("VrxExportCopyToClip") != 0;
  s.html = settings::readNumber("VrxExportHTML") != 0;
  s.fillDefaultsWhenEmpty();
  return s;
}

void storeExportSettings(const ExportSettings& s) {
  for (const TextField& f : kTextFields) settings::writeText((s.*f.text).c_str(), f.value);
  settings::writeNumber(s.artistTitles ? 0 : 1, "VrxExportNoArtistTitle");
  settings::writeNumber(s.albumTitles ? 0 : 1, "VrxExportNoAlbumTitle");
  settings::writeNumber(s.toClipboard ? 1 : 0, "VrxExportCopyToClip");
  settings::writeNumber(s.html ? 1 : 0, "VrxExportHTML");
}

bool runExportDialog(EditorHost& host, TrackCollection& collection) {
  ExportDialog dialog(host, collection);
  return dialog.runDialog(nullptr, MAKEINTRESOURCEA(IDD_EXPORT), host.owner()) == IDOK;
}

}  // namespace orvane
