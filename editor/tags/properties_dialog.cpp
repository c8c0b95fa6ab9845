#include "editor/tags/properties_dialog.h"

#include <commctrl.h>

#include "editor/tags/general_page.h"
#include "editor/tags/tag_dialog_hook.h"
#include "editor/tags/tag_resource_ids.h"

namespace orvane {

class DetailsPage : public WindowBase {
 public:
  explicit DetailsPage(const std::string& text) : text_(text) {}
  bool create(HWND tab) {
    return createDialog(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_PROPERTIES_DETAILS), tab);
  }

 protected:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_INITDIALOG) {
      ::SetDlgItemTextA(hwnd(), IDC_TAG_DETAILS, text_.c_str());
      return TRUE;
    }
    return WindowBase::handleMessage(message, wParam, lParam);
  }

 private:
  const std::string& text_;
};

PropertiesDialog::PropertiesDialog(PropertiesContent content) : content_(std::move(content)) {}

PropertiesDialog::~PropertiesDialog() = default;

HWND PropertiesDialog::generalPage() const { return general_ ? general_->hwnd() : nullptr; }
HWND PropertiesDialog::detailsPage() const { return details_ ? details_->hwnd() : nullptr; }

bool PropertiesDialog::run(HWND owner) {
  return runDialog(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_PROPERTIES), owner) == IDOK;
}

LRESULT PropertiesDialog::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      onInit();
      return FALSE;  // the focus is set: the artist
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->idFrom == IDC_PROPERTIES_TABS && header->code == TCN_SELCHANGE) {
        showPage(TabCtrl_GetCurSel(header->hwndFrom));
        return TRUE;
      }
      break;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        general_->readFields();
        ::EndDialog(hwnd(), IDOK);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        ::EndDialog(hwnd(), IDCANCEL);
        return TRUE;
      }
      break;
    default:
      break;
  }
  return WindowBase::handleMessage(message, wParam, lParam);
}

void PropertiesDialog::onInit() {
  ::SetWindowTextA(hwnd(), content_.caption.c_str());
  HWND tab = ::GetDlgItem(hwnd(), IDC_PROPERTIES_TABS);
  // The pages are the tab control's children: keyboard navigation must reach into them.
  ::SetWindowLongPtrA(tab, GWL_EXSTYLE, ::GetWindowLongPtrA(tab, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
  const char* names[] = {"General", "Details"};
  for (int i = 0; i < 2; ++i) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(names[i]);
    ::SendMessageA(tab, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
  general_ = std::make_unique<GeneralPage>(content_);
  details_ = std::make_unique<DetailsPage>(content_.details);
  general_->create(tab);
  details_->create(tab);
  RECT area{};
  ::GetClientRect(tab, &area);
  TabCtrl_AdjustRect(tab, FALSE, &area);
  for (HWND page : {general_->hwnd(), details_->hwnd()}) {
    ::SetWindowPos(page, HWND_TOP, area.left, area.top, area.right - area.left, area.bottom - area.top, SWP_NOACTIVATE);
  }
  showPage(0);
  ::SetFocus(::GetDlgItem(general_->hwnd(), IDC_TAG_ARTIST));
  tellTagDialogHook(IDD_PROPERTIES, hwnd());
}

void PropertiesDialog::showPage(int index) {
  TabCtrl_SetCurSel(::GetDlgItem(hwnd(), IDC_PROPERTIES_TABS), index);
  ::ShowWindow(general_->hwnd(), index == 0 ? SW_SHOW : SW_HIDE);
  ::ShowWindow(details_->hwnd(), index == 1 ? SW_SHOW : SW_HIDE);
}

}  // namespace orvane
