#include "plugins/codecs/common/about_dialog.h"

#include <windows.h>

#include "foundation/dialog_template.h"
#include "foundation/window_base.h"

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

class AboutDialog final : public WindowBase {
 public:
  explicit AboutDialog(const AboutTexts& texts) : texts_(texts) {}

 protected:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_INITDIALOG:
        SetWindowTextA(hwnd(), texts_.caption.c_str());
        for (const AboutBlock& block : texts_.blocks) SetDlgItemTextA(hwnd(), block.controlId, block.text.c_str());
        return TRUE;
      case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
          EndDialog(hwnd(), LOWORD(wParam));
          return 0;
        }
        break;
      case WM_CLOSE:
        EndDialog(hwnd(), IDCANCEL);
        return 0;
    }
    return WindowBase::handleMessage(message, wParam, lParam);
  }

 private:
  const AboutTexts& texts_;
};

// The plug-in library itself: a plug-in carries no resource script, and its dialogs belong to it.
HMODULE thisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&thisModule), &module);
  return module;
}

}  // namespace

void showAboutDialog(const std::string& caption, short width, std::initializer_list<AboutBlock> blocks) {
  short buttonTop = kMargin;
  for (const AboutBlock& block : blocks) buttonTop = static_cast<short>(buttonTop + block.height + kGap);
  DialogTemplate t(DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, width,
                   static_cast<short>(buttonTop + kButtonHeight + kMargin), L"About", L"MS Shell Dlg");
  short top = kMargin;
  for (const AboutBlock& block : blocks) {
    t.addItem(SS_LEFT, kMargin, top, static_cast<short>(width - 2 * kMargin), block.height,
              static_cast<WORD>(block.controlId), L"Static", L"");
    top = static_cast<short>(top + block.height + kGap);
  }
  t.addItem(BS_DEFPUSHBUTTON | WS_TABSTOP, static_cast<short>(width - kMargin - kButtonWidth), buttonTop,
            kButtonWidth, kButtonHeight, IDOK, L"Button", L"OK");
  AboutTexts texts{caption, blocks};
  AboutDialog dialog(texts);
  dialog.runDialog(thisModule(), t.get(), GetActiveWindow());
}

}  // namespace orvane::codec
