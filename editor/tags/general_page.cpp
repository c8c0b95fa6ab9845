#include "editor/tags/general_page.h"

#include <algorithm>

#include "foundation/portable/codec_plugin.h"
#include "foundation/portable/track_record.h"
#include "editor/tags/genre_dialogs.h"
#include "editor/tags/tag_resource_ids.h"
#include "foundation/portable/text.h"
#include "skin/window_text.h"

namespace orvane {
namespace {

constexpr int kYearChars = 6;
constexpr int kTrackNumberChars = 3;
constexpr int kCommentChars = kCodecElementValueChars - 1;  // the element value width, less its NUL

void fillCombo(HWND combo, const std::vector<std::string>& choices, const std::string& text) {
  for (const std::string& choice : choices) ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(choice.c_str()));
  ::SetWindowTextA(combo, text.c_str());
}

}  // namespace

bool GeneralPage::create(HWND tab) {
  return createDialog(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_PROPERTIES_GENERAL), tab);
}

LRESULT GeneralPage::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      onInit();
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      const int code = HIWORD(wParam);
      if (id == IDC_TAG_GENRES && code == LBN_SELCHANGE) onGenreClicked();
      else if (id == IDC_TAG_NEW_GENRE && code == BN_CLICKED) onNewGenre();
      else if (id == IDC_TAG_DELETE_GENRE && code == BN_CLICKED) onDeleteGenre();
      else if ((id == IDC_TAG_PREFERENCE_BAR || id == IDC_TAG_BOOST_BAR) && (code == STN_CLICKED || code == STN_DBLCLK))
        onBarClicked(id);
      else break;
      return TRUE;
    }
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item.CtlID == IDC_TAG_GENRES) drawGenre(item);
      else if (item.CtlID == IDC_TAG_PREFERENCE_BAR || item.CtlID == IDC_TAG_BOOST_BAR) drawBar(item);
      else break;
      return TRUE;
    }
    default:
      break;
  }
  return WindowBase::handleMessage(message, wParam, lParam);
}

void GeneralPage::onInit() {
  const TagEditFields& fields = content_.fields;
  HWND page = hwnd();
  for (int id : {IDC_TAG_ARTIST, IDC_TAG_ALBUM}) ::SendDlgItemMessageA(page, id, CB_LIMITTEXT, kTagChars - 1, 0);
  ::SendDlgItemMessageA(page, IDC_TAG_YEAR, CB_LIMITTEXT, kYearChars, 0);
  ::SendDlgItemMessageA(page, IDC_TAG_TITLE, EM_LIMITTEXT, kTagChars - 1, 0);
  ::SendDlgItemMessageA(page, IDC_TAG_TRACK_NUMBER, EM_LIMITTEXT, kTrackNumberChars, 0);
  ::SendDlgItemMessageA(page, IDC_TAG_COMMENT, EM_LIMITTEXT, kCommentChars, 0);
  fillCombo(::GetDlgItem(page, IDC_TAG_ARTIST), content_.artistChoices, fields.artist);
  fillCombo(::GetDlgItem(page, IDC_TAG_ALBUM), content_.albumChoices, fields.album);
  fillCombo(::GetDlgItem(page, IDC_TAG_YEAR), content_.yearChoices, fields.year);
  ::SetDlgItemTextA(page, IDC_TAG_TITLE, fields.title.c_str());
  ::SetDlgItemTextA(page, IDC_TAG_TRACK_NUMBER, fields.trackNumber.c_str());
  ::EnableWindow(::GetDlgItem(page, IDC_TAG_TITLE), !fields.several);
  ::EnableWindow(::GetDlgItem(page, IDC_TAG_DELETE_GENRE), static_cast<bool>(content_.deleteGenres));

  const bool bars = !content_.tagEditMode;
  for (int id : {IDC_TAG_PREFERENCE_BAR, IDC_TAG_BOOST_BAR, IDC_TAG_PREFERENCE_LABEL, IDC_TAG_BOOST_LABEL})
    ::ShowWindow(::GetDlgItem(page, id), bars ? SW_SHOW : SW_HIDE);
  for (int id : {IDC_TAG_COMMENT, IDC_TAG_COMMENT_LABEL}) ::ShowWindow(::GetDlgItem(page, id), bars ? SW_HIDE : SW_SHOW);
  ::SetDlgItemTextA(page, IDC_TAG_COMMENT, content_.comment.c_str());
  if (bars) bars_.load();
  fillGenres();
}

void GeneralPage::fillGenres() {
  HWND list = ::GetDlgItem(hwnd(), IDC_TAG_GENRES);
  ::SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (std::size_t i = 0; i < content_.genres.size(); ++i) {
    ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(content_.genres[i].name.c_str()));
    // The list's own selection follows the marks, so that the keyboard and the system agree.
    ::SendMessageA(list, LB_SETSEL, content_.genres[i].mark != GenreMark::kNone, static_cast<LPARAM>(i));
  }
  ::SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  ::InvalidateRect(list, nullptr, TRUE);
}

void GeneralPage::onGenreClicked() {
  HWND list = ::GetDlgItem(hwnd(), IDC_TAG_GENRES);
  const int index = static_cast<int>(::SendMessageA(list, LB_GETCARETINDEX, 0, 0));
  if (index < 0 || static_cast<std::size_t>(index) >= content_.genres.size()) return;
  GenreMark& mark = content_.genres[static_cast<std::size_t>(index)].mark;
  mark = toggledMark(mark);
  ::SendMessageA(list, LB_SETSEL, mark != GenreMark::kNone, index);
  RECT row{};
  ::SendMessageA(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&row));
  ::InvalidateRect(list, &row, TRUE);
}

void GeneralPage::onNewGenre() {
  const std::string name = runNewGenreDialog(hwnd(), *content_.genreTable);
  if (name.empty()) return;
  content_.genres.push_back({name, GenreMark::kNone});
  fillGenres();
  HWND list = ::GetDlgItem(hwnd(), IDC_TAG_GENRES);
  ::SendMessageA(list, LB_SETTOPINDEX, content_.genres.size() - 1, 0);
}

void GeneralPage::onDeleteGenre() {
  const std::vector<std::string> names = runDeleteGenreDialog(hwnd(), *content_.genreTable);
  if (names.empty() || !content_.deleteGenres) return;
  content_.deleteGenres(names);
  // The table decides what is left; the marks of the genres that stay are kept.
  std::vector<GenreChoice> left;
  for (const GenreEntry& entry : content_.genreTable->entries()) {
    const std::string name(fieldText(entry.name));
    GenreMark mark = GenreMark::kNone;
    for (const GenreChoice& choice : content_.genres)
      if (choice.name == name) mark = choice.mark;
    left.push_back({name, mark});
  }
  content_.genres = std::move(left);
  fillGenres();
}

void GeneralPage::onBarClicked(int id) {
  HWND bar = ::GetDlgItem(hwnd(), id);
  POINT at{};
  ::GetCursorPos(&at);
  ::ScreenToClient(bar, &at);
  if (id == IDC_TAG_PREFERENCE_BAR) content_.fields.preference = bars_.preferenceAt(at.x);
  else content_.fields.volumeBoost = bars_.volumeBoostAt(at.x);
  ::InvalidateRect(bar, nullptr, TRUE);
}

void GeneralPage::drawGenre(const DRAWITEMSTRUCT& item) const {
  HDC dc = item.hDC;
  RECT area = item.rcItem;
  ::FillRect(dc, &area, ::GetSysColorBrush(COLOR_WINDOW));
  if (item.itemID == static_cast<UINT>(-1) || item.itemID >= content_.genres.size()) {
    if (item.itemState & ODS_FOCUS) ::DrawFocusRect(dc, &area);
    return;
  }
  const GenreChoice& choice = content_.genres[item.itemID];
  const int box = std::min<int>(area.bottom - area.top - 2, 13);
  RECT check{area.left + 2, area.top + (area.bottom - area.top - box) / 2, 0, 0};
  check.right = check.left + box;
  check.bottom = check.top + box;
  // All: a check mark; some: a square in the box; none: an empty box.
  ::DrawFrameControl(dc, &check, DFC_BUTTON,
                     DFCS_BUTTONCHECK | DFCS_FLAT | (choice.mark == GenreMark::kAll ? DFCS_CHECKED : 0));
  if (choice.mark == GenreMark::kSome) {
    RECT inner{check.left + 3, check.top + 3, check.right - 3, check.bottom - 3};
    ::FillRect(dc, &inner, ::GetSysColorBrush(COLOR_WINDOWTEXT));
  }
  RECT text = area;
  text.left = check.right + 4;
  const int oldMode = ::SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColour = ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
  ::DrawTextA(dc, choice.name.c_str(), static_cast<int>(choice.name.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  ::SetTextColor(dc, oldColour);
  ::SetBkMode(dc, oldMode);
  if (item.itemState & ODS_FOCUS) ::DrawFocusRect(dc, &area);
}

void GeneralPage::drawBar(const DRAWITEMSTRUCT& item) const {
  ::FillRect(item.hDC, &item.rcItem, ::GetSysColorBrush(COLOR_BTNFACE));
  if (item.CtlID == IDC_TAG_PREFERENCE_BAR) bars_.drawPreference(item.hDC, item.rcItem, content_.fields.preference);
  else bars_.drawBoost(item.hDC, item.rcItem, content_.fields.volumeBoost);
}

void GeneralPage::readFields() {
  HWND page = hwnd();
  TagEditFields& fields = content_.fields;
  fields.artist = windowText(::GetDlgItem(page, IDC_TAG_ARTIST));
  fields.album = windowText(::GetDlgItem(page, IDC_TAG_ALBUM));
  fields.year = windowText(::GetDlgItem(page, IDC_TAG_YEAR));
  fields.trackNumber = windowText(::GetDlgItem(page, IDC_TAG_TRACK_NUMBER));
  if (!fields.several) fields.title = windowText(::GetDlgItem(page, IDC_TAG_TITLE));
  if (content_.tagEditMode) content_.comment = windowText(::GetDlgItem(page, IDC_TAG_COMMENT));
}

}  // namespace orvane
