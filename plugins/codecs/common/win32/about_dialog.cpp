#include "plugins/codecs/common/win32/about_dialog.h"

#include <windows.h>

#include <cstring>
#include <vector>

namespace orvane::codec {

namespace {

constexpr short kMargin = 7;
constexpr short kGap = 4;
constexpr short kButtonWidth = 50;
constexpr short kButtonHeight = 14;

struct AboutTexts {
  std::string caption;
  std::initializer_list<AboutBlock> blocks;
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
      for (const AboutBlock& block : texts->blocks) SetDlgItemTextA(dialog, block.controlId, block.text.c_str());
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

void showAboutDialog(const std::string& caption, short width, std::initializer_list<AboutBlock> blocks) {
  short buttonTop = kMargin;
  for (const AboutBlock& block : blocks) buttonTop = static_cast<short>(buttonTop + block.height + kGap);
  TemplateBuilder t;
  t.dword(DS_MODALFRAME | DS_CENTER | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU);
  t.dword(0);
  t.word(static_cast<WORD>(blocks.size() + 1));  // items
  t.word(0);
  t.word(0);
  t.word(static_cast<WORD>(width));
  t.word(static_cast<WORD>(buttonTop + kButtonHeight + kMargin));
  t.word(0);  // no menu
  t.word(0);  // standard class
  t.text(L"About");
  t.word(8);
  t.text(L"MS Shell Dlg");
  short top = kMargin;
  for (const AboutBlock& block : blocks) {
    t.item(SS_LEFT, kMargin, top, static_cast<short>(width - 2 * kMargin), block.height,
           static_cast<WORD>(block.controlId), 0x0082, L"");
    top = static_cast<short>(top + block.height + kGap);
  }
  t.item(BS_DEFPUSHBUTTON | WS_TABSTOP, static_cast<short>(width - kMargin - kButtonWidth), buttonTop, kButtonWidth,
         kButtonHeight, IDOK, 0x0080, L"OK");
  AboutTexts texts{caption, blocks};
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&aboutProc), &module);
  DialogBoxIndirectParamA(module, reinterpret_cast<LPCDLGTEMPLATEA>(t.bytes().data()), GetActiveWindow(),
                          aboutProc, reinterpret_cast<LPARAM>(&texts));
}

}  // namespace orvane::codec
