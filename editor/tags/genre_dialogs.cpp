#include "editor/tags/genre_dialogs.h"

#include "editor/tags/tag_dialog_hook.h"
#include "editor/tags/tag_resource_ids.h"
#include "foundation/message_box.h"
#include "foundation/portable/genre_names.h"
#include "foundation/portable/text.h"
#include "foundation/window_base.h"
#include "skin/window_text.h"

namespace orvane {
namespace {

class NewGenreDialog : public WindowBase {
 public:
  explicit NewGenreDialog(GenreTable& table) : table_(table) {}
  std::string created;

 protected:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_INITDIALOG) {
      HWND names = ::GetDlgItem(hwnd(), IDC_NEW_GENRE_NAME);
      ::SendMessageA(names, CB_LIMITTEXT, kTagChars - 1, 0);
      // "Undefined" ends the standard list twice; it is offered once, first.
      ::SendMessageA(names, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kGenreNames[kGenreNameCount - 1]));
      for (std::size_t i = 0; i + 2 < kGenreNameCount; ++i) {
        ::SendMessageA(names, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kGenreNames[i]));
      }
      tellTagDialogHook(IDD_NEW_GENRE, hwnd());
      return TRUE;
    }
    if (message == WM_COMMAND) {
      switch (LOWORD(wParam)) {
        case IDOK:
        case IDC_NEW_GENRE_OK: onOk(); return TRUE;
        case IDCANCEL: ::EndDialog(hwnd(), IDCANCEL); return TRUE;
        default: break;
      }
    }
    return WindowBase::handleMessage(message, wParam, lParam);
  }

 private:
  void onOk() {
    const std::string name(trimmed(windowText(::GetDlgItem(hwnd(), IDC_NEW_GENRE_NAME))));
    if (name.empty()) return;
    if (table_.findGenre(name, false) != 0) {
      showMessage(hwnd(), kGenreExistsText, kCaption, MB_OK | MB_ICONSTOP);
      return;
    }
    if (table_.findGenre(name, true) == 0) {
      showMessage(hwnd(), "No more genres can be created.", kCaption, MB_OK | MB_ICONSTOP);
      return;
    }
    created = name;
    ::EndDialog(hwnd(), IDOK);
  }

  GenreTable& table_;
};

class DeleteGenreDialog : public WindowBase {
 public:
  explicit DeleteGenreDialog(const GenreTable& table) : table_(table) {}
  std::vector<std::string> picked;

 protected:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_INITDIALOG) {
      HWND list = ::GetDlgItem(hwnd(), IDC_DELETE_GENRE_LIST);
      for (const GenreEntry& entry : table_.entries()) {
        const std::string name(fieldText(entry.name));
        ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
      }
      tellTagDialogHook(IDD_DELETE_GENRE, hwnd());
      return TRUE;
    }
    if (message == WM_COMMAND) {
      switch (LOWORD(wParam)) {
        case IDC_DELETE_GENRE_DELETE: onDelete(); return TRUE;
        case IDCANCEL: ::EndDialog(hwnd(), IDCANCEL); return TRUE;
        default: break;
      }
    }
    return WindowBase::handleMessage(message, wParam, lParam);
  }

 private:
  void onDelete() {
    HWND list = ::GetDlgItem(hwnd(), IDC_DELETE_GENRE_LIST);
    const int count = static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      if (::SendMessageA(list, LB_GETSEL, i, 0) <= 0) continue;
      const int length = static_cast<int>(::SendMessageA(list, LB_GETTEXTLEN, i, 0));
      if (length < 0) continue;
      std::string name(static_cast<std::size_t>(length) + 1, '\0');
      ::SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(name.data()));
      name.resize(static_cast<std::size_t>(length));
      picked.push_back(name);
    }
    ::EndDialog(hwnd(), IDOK);
  }

  const GenreTable& table_;
};

}  // namespace

std::string runNewGenreDialog(HWND owner, GenreTable& table) {
  NewGenreDialog dialog(table);
  if (dialog.runDialog(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_NEW_GENRE), owner) != IDOK) return {};
  return dialog.created;
}

std::vector<std::string> runDeleteGenreDialog(HWND owner, const GenreTable& table) {
  DeleteGenreDialog dialog(table);
  if (dialog.runDialog(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_DELETE_GENRE), owner) != IDOK) return {};
  return dialog.picked;
}

}  // namespace orvane
