#include "editor/adding/progress_dialog.h"

#include <commctrl.h>

#include "foundation/dialog_template.h"
#include "foundation/process.h"

namespace orvane {
namespace {

unsigned long long& pumpEveryMs() {
  static unsigned long long ms = 10;
  return ms;
}

std::function<void(HWND)>& createdHook() {
  static std::function<void(HWND)> hook;
  return hook;
}

const DLGTEMPLATE* progressTemplate() {
  static const DialogTemplate dialog = [] {
    DialogTemplate t(DS_MODALFRAME | WS_POPUP | WS_CAPTION, 220, 70, L"Adding Tracks", L"MS Sans Serif");
    t.addItem(SS_LEFT, 8, 6, 204, 10, kProgressPhaseId, L"Static", L"");
    t.addItem(SS_LEFT | SS_PATHELLIPSIS, 8, 18, 204, 10, kProgressDetailId, L"Static", L"");
    t.addItem(WS_BORDER, 8, 32, 204, 10, kProgressBarId, PROGRESS_CLASSW, L"");
    t.addItem(BS_PUSHBUTTON | WS_TABSTOP, 85, 50, 50, 14, kProgressCancelId, L"Button", L"Cancel");
    return t;
  }();
  return dialog.get();
}

}  // namespace

void ProgressDialog::setPumpInterval(unsigned ms) { pumpEveryMs() = ms; }

void ProgressDialog::setCreatedHook(std::function<void(HWND)> hook) { createdHook() = std::move(hook); }

ProgressDialog::ProgressDialog(HWND owner) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&controls);
  if (!createDialog(nullptr, progressTemplate(), owner)) return;
  SendDlgItemMessageA(hwnd(), kProgressBarId, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
  ShowWindow(hwnd(), SW_SHOW);
  if (createdHook()) createdHook()(hwnd());
}

ProgressDialog::~ProgressDialog() { destroyWindow(); }

LRESULT ProgressDialog::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND || message == WM_CLOSE) {
    cancelled_ = true;
    return 0;
  }
  return WindowBase::handleMessage(message, wParam, lParam);
}

void ProgressDialog::setPhase(const std::string& text) {
  if (hwnd() != nullptr) SetDlgItemTextA(hwnd(), kProgressPhaseId, text.c_str());
}

void ProgressDialog::setDetail(const std::string& text) { detail_ = text; }

void ProgressDialog::showProgress() {
  if (hwnd() == nullptr) return;
  if (detail_ != shownDetail_) {
    shownDetail_ = detail_;
    SetDlgItemTextA(hwnd(), kProgressDetailId, detail_.c_str());
  }
  if (percent_ != shownPercent_) {
    shownPercent_ = percent_;
    SendDlgItemMessageA(hwnd(), kProgressBarId, PBM_SETPOS, static_cast<WPARAM>(percent_), 0);
  }
}

void ProgressDialog::setProgress(int percent) { percent_ = percent; }

void ProgressDialog::showBar() {
  if (hwnd() != nullptr) ShowWindow(GetDlgItem(hwnd(), kProgressBarId), SW_SHOW);
}

void ProgressDialog::pump() {
  // Pumping and repainting after every small file would cost more than reading it (under Wine
  // one step of the bar draws for about 0.4 ms); a few milliseconds apart keeps Cancel, the text
  // and the bar answering just as well.
  unsigned long long now = GetTickCount64();
  if (lastPumpMs_ != 0 && now - lastPumpMs_ < pumpEveryMs()) return;
  showProgress();
  pumpMessages();
  lastPumpMs_ = GetTickCount64();
}

}  // namespace orvane
