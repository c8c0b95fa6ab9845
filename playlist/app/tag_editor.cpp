#include "playlist/app/tag_editor.h"

#include <shlobj.h>

#include <algorithm>
#include <memory>

#include "foundation/codec_host.h"
#include "foundation/file.h"
#include "foundation/message_box.h"
#include "foundation/portable/text.h"
#include "foundation/unique_handle.h"
#include "playlist/portable/tag_editor_rows.h"
#include "skin/tag_element_list.h"
#include "foundation/window_base.h"

namespace orvane {
namespace {

constexpr UINT kShownMessage = WM_APP + 1;
constexpr int kMargin = 6;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 20;
constexpr int kNameWidth = 130;
constexpr DWORD kLockedWaitMs = 20000;
constexpr DWORD kLockedRetryMs = 250;
// A plug-in that never reports the end of its elements is not followed further.
constexpr int kMostElements = 10000;
constexpr int kStringInfoChars = 8192;

TagEditorShownHook& shownHook() {
  static TagEditorShownHook hook;
  return hook;
}

// "New Element %d" counts on through the program's run.
int nextCreatedNumber() {
  static int next = 1;
  return next++;
}

// The codec library last used and the extension it was found for.
class CodecLibraryCache {
 public:
  const CodecPlugin* libraryFor(std::string_view extension) {
    if (!found_ || !equalsNoCase(extension, extension_)) {
      extension_ = std::string(extension);
      plugin_ = extension.empty() ? nullptr : CodecRegistry::instance().pluginForExtension(extension);
      found_ = true;
    }
    return plugin_;
  }

 private:
  bool found_ = false;
  std::string extension_;
  const CodecPlugin* plugin_ = nullptr;
};

std::string formatDescription(std::string_view extension) {
  for (const CodecFormat& format : CodecRegistry::instance().formats())
    if (equalsNoCase(fieldText(format.extension), extension)) return std::string(fieldText(format.description));
  return {};
}

std::uint64_t fileSizeOf(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  return (std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
}

std::vector<TagElementValue> readElements(const CodecPlugin& plugin, const std::string& path) {
  std::vector<TagElementValue> elements;
  for (int index = 0; index < kMostElements; ++index) {
    char name[kCodecElementNameChars] = {};
    char value[kCodecElementValueChars] = {};
    plugin.getIDTagElement(path.c_str(), index, name, value);
    const std::string_view nameText = fieldText(name);
    if (nameText.empty()) break;
    elements.push_back({std::string(nameText), std::string(fieldText(value))});
  }
  return elements;
}

TagEditorFile describe(const std::string& path, CodecLibraryCache& cache) {
  TagEditorFile file;
  file.path = path;
  const std::string_view extension = extensionOf(path);
  const CodecPlugin* plugin = cache.libraryFor(extension);
  if (plugin == nullptr) return file;
  file.hasCodec = true;
  if (plugin->whatFormats) {
    char answer[kCodecExtensionChars] = {};
    char description[kCodecDescriptionChars] = {};
    plugin->whatFormats(kCodecQueryTags, answer, description);
    file.cannotHoldTags = fieldText(description) == "NO";
  }
  if (plugin->getIDTagElement) {
    file.readsTags = true;
    file.readElements = [plugin, path] { return readElements(*plugin, path); };
  }
  file.fileSize = fileSizeOf(path);
  file.typeText = formatDescription(extension);
  if (plugin->getTrackInfo) {
    std::int16_t bitrate = 0;
    std::uint8_t channels = 0, preference = 0;
    std::uint32_t yearAndTrack = 0, size32 = 0;
    char artist[kCodecTagChars] = {}, title[kCodecTagChars] = {}, album[kCodecTagChars] = {};
    char error[kCodecErrorChars] = {};
    file.hasTrackInfo = plugin->getTrackInfo(path.c_str(), &bitrate, &file.sampleRate, &channels, &file.lengthMs,
                                             &size32, artist, title, album, &yearAndTrack, &preference, error) == 1;
    file.channels = channels;
  }
  if (plugin->getStringInfo) {
    std::string text(kStringInfoChars, '\0');
    if (plugin->getStringInfo(path.c_str(), text.data(), kStringInfoChars) == 1)
      file.stringInfo = std::string(fieldText(text.data(), text.size()));
  }
  return file;
}

int listKind(const TagEditorRow& row) {
  switch (row.kind) {
    case TagEditorRowKind::kText: return kTagRowDeletable;
    case TagEditorRowKind::kChoice: return kTagRowDeletable + 1;
    case TagEditorRowKind::kHeader: return kTagRowHeadingBold;
    case TagEditorRowKind::kSeparator: return kTagRowFlat;
    case TagEditorRowKind::kInfo: return row.value.empty() ? kTagRowHeading : kTagRowPlain;
  }
  return kTagRowPlain;
}

// The player may be holding the file: a file another program holds open is waited for; a missing
// or forbidden file would not open however long we waited.
bool isHeld(const std::string& path) {
  File probe(path.c_str(), File::kWrite, File::kOpenExisting);
  if (probe.isOpen()) return false;
  const DWORD error = ::GetLastError();
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

void waitWhileHeld(const std::string& path) {
  ::SHChangeNotify(SHCNE_UPDATEITEM, SHCNF_PATHA, path.c_str(), nullptr);
  const DWORD start = ::GetTickCount();
  while (isHeld(path) && ::GetTickCount() - start < kLockedWaitMs) ::Sleep(kLockedRetryMs);
}

class TagEditorDialog : public WindowBase {
 public:
  explicit TagEditorDialog(const std::vector<std::string>& paths) : paths_(paths) {}

  bool wrote() const { return wrote_; }

 protected:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_INITDIALOG:
        onInit();
        return TRUE;
      case kShownMessage:
        if (shownHook()) shownHook()(hwnd(), *list_);
        return 0;
      case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) onOk();
        else if (LOWORD(wParam) == IDCANCEL) ::EndDialog(hwnd(), IDCANCEL);
        return 0;
      case WM_DESTROY:
        list_.reset();
        break;
      default:
        break;
    }
    return WindowBase::handleMessage(message, wParam, lParam);
  }

 private:
  // Over the Playlist window rather than in the middle of the screen, and wholly on the screen.
  void placeOverOwner() {
    HWND owner = ::GetWindow(hwnd(), GW_OWNER);
    if (owner == nullptr) return;
    RECT over{}, own{}, area{};
    ::GetWindowRect(owner, &over);
    ::GetWindowRect(hwnd(), &own);
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    const int width = own.right - own.left, height = own.bottom - own.top;
    const int x = std::clamp<int>((over.left + over.right - width) / 2, area.left, std::max(area.left, area.right - width));
    const int y = std::clamp<int>((over.top + over.bottom - height) / 2, area.top, std::max(area.top, area.bottom - height));
    ::SetWindowPos(hwnd(), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  void onInit() {
    ::SetWindowTextA(hwnd(), tagEditorCaption(paths_).c_str());
    placeOverOwner();
    RECT client{};
    ::GetClientRect(hwnd(), &client);
    const int buttonsTop = client.bottom - kMargin - kButtonHeight;
    TagElementListArgs args;
    args.parent = hwnd();
    args.area = {kMargin, kMargin, client.right - kMargin, buttonsTop - 1};
    args.nameWidth = kNameWidth;
    args.buttons = true;
    list_ = std::make_unique<TagElementList>(args);
    list_->onCreateNew = [this] { createElement(); };
    list_->onRowsRemoved = [this] { forgetRemovedRows(); };
    const int cancelLeft = client.right - kMargin - kButtonWidth;
    ::MoveWindow(::GetDlgItem(hwnd(), IDCANCEL), cancelLeft, buttonsTop, kButtonWidth, kButtonHeight, TRUE);
    ::MoveWindow(::GetDlgItem(hwnd(), IDOK), cancelLeft - 4 - kButtonWidth, buttonsTop, kButtonWidth, kButtonHeight, TRUE);

    {
      ScopedBusyCursor wait;
      std::vector<TagEditorFile> files;
      for (const std::string& path : paths_) files.push_back(describe(path, cache_));
      SYSTEMTIME now{};
      ::GetLocalTime(&now);
      fillTagEditorRows(rows_, files, now.wYear);
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) show(i);
    ::PostMessageA(hwnd(), kShownMessage, 0, 0);
  }

  void show(std::size_t index) {
    const TagEditorRow& row = rows_[index];
    TagElementRow shown;
    shown.name = row.shownName;
    shown.value = row.value;
    shown.kind = listKind(row);
    if (row.isElement()) {
      shown.choices = row.choices;
      shown.maxChars = kCodecElementValueChars - 1;
      shown.onChange = [this, index](const std::string& text) { rows_.setValue(index, text); };
    }
    const int at = list_->addRow(std::move(shown));
    listRows_.push_back(&list_->row(at));
  }

  void createElement() {
    const std::size_t index = static_cast<std::size_t>(rows_.addCreatedRow(nextCreatedNumber()));
    show(index);
    list_->beginEdit(list_->count() - 1);
  }

  // The control has removed rows; those of ours it no longer holds were deleted by the user.
  void forgetRemovedRows() {
    std::vector<const TagElementRow*> remaining;
    for (int i = 0; i < list_->count(); ++i) remaining.push_back(&list_->row(i));
    for (std::size_t i = 0; i < listRows_.size(); ++i) {
      if (listRows_[i] == nullptr || std::find(remaining.begin(), remaining.end(), listRows_[i]) != remaining.end())
        continue;
      rows_.markRemoved(i);
      listRows_[i] = nullptr;
    }
  }

  void onOk() {
    // Edits reach the rows as they are typed, so nothing is pending here.
    if (!rows_.changed()) {
      ::EndDialog(hwnd(), IDOK);
      return;
    }
    const std::vector<TagWrite> writes = rows_.writes();
    std::string failed;
    {
      ScopedBusyCursor wait;
      bool waited = false;
      for (const std::string& path : paths_) {
        const DWORD attributes = ::GetFileAttributesA(path.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
          ::SetFileAttributesA(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
        if (!waited && isHeld(path)) {
          waited = true;
          waitWhileHeld(path);
        }
        const CodecPlugin* plugin = cache_.libraryFor(extensionOf(path));
        if (plugin == nullptr || plugin->setIDTagElement == nullptr || plugin->getIDTagElement == nullptr) continue;
        bool ok = true;
        for (const TagWrite& write : writes)
          ok = plugin->setIDTagElement(path.c_str(), write.name.c_str(), write.value.c_str()) == 1 && ok;
        if (!ok) failed += "\r\n" + path;
        wrote_ = true;
      }
    }
    // The player may have held a file past the wait, or the disk be full: the user must know
    // the edit did not reach it.
    if (!failed.empty())
      showMessage(hwnd(), ("The ID tag could not be written to:" + failed).c_str(), "Orvane", MB_OK | MB_ICONSTOP);
    ::EndDialog(hwnd(), IDOK);
  }

  const std::vector<std::string>& paths_;
  TagEditorRows rows_;
  std::vector<const TagElementRow*> listRows_;  // the control's row of each of ours, null once deleted
  std::unique_ptr<TagElementList> list_;
  CodecLibraryCache cache_;
  bool wrote_ = false;
};

}  // namespace

void setTagEditorShownHook(TagEditorShownHook hook) { shownHook() = std::move(hook); }

bool editTags(HWND owner, const std::vector<std::string>& paths) {
  if (paths.empty()) return false;
  TagEditorDialog dialog(paths);
  dialog.runDialog(nullptr, MAKEINTRESOURCEA(kTagEditorDialog), owner);
  return dialog.wrote();
}

}  // namespace orvane
