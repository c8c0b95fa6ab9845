#include "plugins/codecs/ogg/win32/about_dialog.h"

#include <windows.h>

#include <cstring>
#include <vector>

namespace orvane::codec {

namespace {

constexpr int kTextId = 100;

struct AboutTexts {
  std::string caption;
  std::string text;
};

// Dialog templates are built in memory because a plug-in carries no resource script.
class TemplateBuilder {
 public:
  void align() {
    while (bytes_.size() % 4) bytes_.push_back(0);
  }
  void word(WORD w) { put(&w, sizeof w); }
  void dword(DWORD d) { put(&d, sizeof d); }
  void text(const wchar_t* s) { put(s, (std::wcslen(s) + 1) * sizeof(wchar_t)); }
  void put(const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    bytes_.insert(bytes_.end(), b, b + n);
  }
  void item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD classAtom, const wchar_t* title) {
    align();
    dword(style | WS_CHILD | WS_VISIBLE);
    dword(0);
    word(static_cast<WORD>(x));
    word(static_cast<WORD>(y));
    word(static_cast<WORD>(cx));
    word(static_cast<WORD>(cy));
    word(id);
    word(0xFFFF);
    word(classAtom);
    text(title);
    word(0);
  }
  std::vector<std::uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

INT_PTR CALLBACK aboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      const auto* texts = reinterpret_cast<const AboutTexts*>(lParam);
      SetWindowTextA(dialog, texts->caption.c_str());
      SetDlgItemTextA(dialog, kTextId, texts->text.c_str());
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
      }
      break;
    case WM_CLOSE:
      EndDialog(dialog, IDCANCEL);
      return TRUE;
  }
  return FALSE;
}

}  // namespace

void showAboutDialog(const std::string& name, const std::string& text) {
  TemplateBuilder t;
  t.dword(DS_MODALFRAME | DS_CENTER | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU);
  t.dword(0);
  t.word(2);  // items
  t.word(0);
  t.word(0);
  t.word(220);
  t.word(110);
  t.word(0);  // no menu
  t.word(0);  // standard class
  t.text(L"About");
  t.word(8);
  t.text(L"MS Shell Dlg");
  t.item(SS_LEFT, 7, 7, 206, 76, kTextId, 0x0082, L"");
  t.item(BS_DEFPUSHBUTTON | WS_TABSTOP, 163, 89, 50, 14, IDOK, 0x0080, L"OK");
  AboutTexts texts{"About " + name, text};
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&aboutProc), &module);
  DialogBoxIndirectParamA(module, reinterpret_cast<LPCDLGTEMPLATEA>(t.bytes().data()), GetActiveWindow(),
                          aboutProc, reinterpret_cast<LPARAM>(&texts));
}

}  // namespace orvane::codec
