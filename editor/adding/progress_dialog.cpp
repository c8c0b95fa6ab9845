#include "editor/adding/progress_dialog.h"

#include <commctrl.h>

#include <cstring>
#include <vector>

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

// A dialog template in memory, the same layout as the Editor's resource.
class TemplateBuilder {
 public:
  void header(DWORD style, short cx, short cy, int items, const wchar_t* caption) {
    DLGTEMPLATE t{};
    t.style = style | DS_SETFONT;
    t.cdit = static_cast<WORD>(items);
    t.cx = cx;
    t.cy = cy;
    append(&t, sizeof t);
    word(0);  // menu
    word(0);  // class
    text(caption);
    word(8);
    text(L"MS Sans Serif");
  }
  void item(DWORD style, short x, short y, short cx, short cy, WORD id, const wchar_t* className, const wchar_t* caption) {
    align();
    DLGITEMTEMPLATE t{};
    t.style = style | WS_CHILD | WS_VISIBLE;
    t.x = x;
    t.y = y;
    t.cx = cx;
    t.cy = cy;
    t.id = id;
    append(&t, sizeof t);
    text(className);
    text(caption);
    word(0);  // no creation data
  }
  const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(bytes_.data()); }

 private:
  void append(const void* data, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + size);
  }
  void word(WORD w) { append(&w, sizeof w); }
  void text(const wchar_t* s) { append(s, (std::wcslen(s) + 1) * sizeof(wchar_t)); }
  void align() {
    while (bytes_.size() % 4 != 0) bytes_.push_back(0);
  }
  std::vector<std::uint8_t> bytes_;
};

const DLGTEMPLATE* ownTemplate() {
  static TemplateBuilder builder = [] {
    TemplateBuilder b;
    b.header(DS_MODALFRAME | WS_POPUP | WS_CAPTION, 220, 70, 4, L"Adding Tracks");
    b.item(SS_LEFT, 8, 6, 204, 10, kProgressPhaseId, L"Static", L"");
    b.item(SS_LEFT | SS_PATHELLIPSIS, 8, 18, 204, 10, kProgressDetailId, L"Static", L"");
    b.item(WS_BORDER, 8, 32, 204, 10, kProgressBarId, PROGRESS_CLASSW, L"");
    b.item(BS_PUSHBUTTON | WS_TABSTOP, 85, 50, 50, 14, kProgressCancelId, L"Button", L"Cancel");
    return b;
  }();
  return builder.get();
}

}  // namespace

void ProgressDialog::setPumpInterval(unsigned ms) { pumpEveryMs() = ms; }

void ProgressDialog::setCreatedHook(std::function<void(HWND)> hook) { createdHook() = std::move(hook); }

ProgressDialog::ProgressDialog(HWND owner) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&controls);
  HINSTANCE instance = GetModuleHandleA(nullptr);
  auto param = reinterpret_cast<LPARAM>(this);
  if (FindResourceA(instance, MAKEINTRESOURCEA(kProgressDialogId), MAKEINTRESOURCEA(5)) != nullptr) {
    window_ = CreateDialogParamA(instance, MAKEINTRESOURCEA(kProgressDialogId), owner, dialogProc, param);
  }
  if (window_ == nullptr) window_ = CreateDialogIndirectParamA(instance, ownTemplate(), owner, dialogProc, param);
  if (window_ == nullptr) return;
  SendDlgItemMessageA(window_, kProgressBarId, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
  ShowWindow(window_, SW_SHOW);
  if (createdHook()) createdHook()(window_);
}

ProgressDialog::~ProgressDialog() {
  if (window_ != nullptr) DestroyWindow(window_);
}

INT_PTR CALLBACK ProgressDialog::dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(window, DWLP_USER, lParam);
    return TRUE;
  }
  auto* self = reinterpret_cast<ProgressDialog*>(GetWindowLongPtrA(window, DWLP_USER));
  if (self == nullptr) return FALSE;
  if (message == WM_COMMAND || message == WM_CLOSE) {
    self->cancelled_ = true;
    return TRUE;
  }
  return FALSE;
}

void ProgressDialog::setPhase(const std::string& text) {
  if (window_ != nullptr) SetDlgItemTextA(window_, kProgressPhaseId, text.c_str());
}

void ProgressDialog::setDetail(const std::string& text) { detail_ = text; }

void ProgressDialog::showDetail() {
  if (window_ == nullptr || detail_ == shownDetail_) return;
  shownDetail_ = detail_;
  SetDlgItemTextA(window_, kProgressDetailId, detail_.c_str());
}

void ProgressDialog::setProgress(int percent) {
  if (window_ == nullptr || percent == percent_) return;
  percent_ = percent;
  SendDlgItemMessageA(window_, kProgressBarId, PBM_SETPOS, static_cast<WPARAM>(percent), 0);
}

void ProgressDialog::showBar() {
  if (window_ != nullptr) ShowWindow(GetDlgItem(window_, kProgressBarId), SW_SHOW);
}

void ProgressDialog::pump() {
  // Pumping and repainting after every small file would cost more than reading it; a few
  // milliseconds apart keeps Cancel and the window answering just as well.
  unsigned long long now = GetTickCount64();
  if (lastPumpMs_ != 0 && now - lastPumpMs_ < pumpEveryMs()) return;
  showDetail();
  pumpMessages();
  lastPumpMs_ = GetTickCount64();
}

}  // namespace orvane
