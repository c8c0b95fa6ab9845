#include "plugins/codecs/common/win32/about_dialog.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "plugins/common/win32/dialog_template.h"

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
  plugin::DialogTemplate t;
  t.header(DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, static_cast<WORD>(blocks.size() + 1), width,
           static_cast<short>(buttonTop + kButtonHeight + kMargin), L"About");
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
  DialogBoxIndirectParamA(module, t.get(), GetActiveWindow(),
                          aboutProc, reinterpret_cast<LPARAM>(&texts));
}

}  // namespace orvane::codec
