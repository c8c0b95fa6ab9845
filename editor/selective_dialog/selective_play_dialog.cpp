#include "editor/selective_dialog/selective_play_dialog.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "foundation/file_dialogs.h"
#include "editor/collection/collection_files.h"
#include "editor/collection/file_reader.h"
#include "editor/selective_dialog/selective_play_ids.h"
#include "foundation/file.h"
#include "foundation/file_helpers.h"
#include "foundation/message_box.h"
#include "foundation/portable/text.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"

namespace orvane {
namespace {

constexpr const char* kCaptionText = "Selective Play";
constexpr const char* kNameValue = "EditorSelectivePlay";
constexpr const char* kFolderValue = "LastAccessedFolder";
constexpr UINT_PTR kSubclassId = 1;
constexpr int kRowHeight = 16;
constexpr int kGenreColumns = 3;
constexpr POINT kPagePlace{20, 80};
constexpr int kYearChars = 11;  // "-2147483648"

const char* const kTabNames[] = {"Artist", "Genre", "Preference", "Year"};
const int kPageTemplates[] = {IDD_SELECTIVE_ARTIST_PAGE, IDD_SELECTIVE_GENRE_PAGE, IDD_SELECTIVE_PREFERENCE_PAGE,
                              IDD_SELECTIVE_YEAR_PAGE};

std::string windowText(HWND window) {
  char text[64] = "";
  if (window) ::GetWindowTextA(window, text, sizeof text);
  return text;
}

int currentYear() {
  SYSTEMTIME now{};
  ::GetSystemTime(&now);
  return now.wYear;
}

}  // namespace

// A tab page: a child dialog whose controls report to the dialog that owns it.
class SelectivePlayDialog::Page : public WindowBase {
 public:
  explicit Page(SelectivePlayDialog& owner) : owner_(owner) {}

 protected:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_INITDIALOG: return FALSE;
      case WM_COMMAND:
        owner_.onCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
      case WM_DRAWITEM:
        if (owner_.onDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return TRUE;
        return defaultProc(message, wParam, lParam);
      default: return defaultProc(message, wParam, lParam);
    }
  }

 private:
  SelectivePlayDialog& owner_;
};

bool runSelectivePlayDialog(HWND owner, TrackCollection& collection) {
  SelectivePlayDialog dialog(collection);
  dialog.run(owner);
  updateWindowTitle(collection);
  return dialog.applied();
}

SelectivePlayDialog::SelectivePlayDialog(TrackCollection& collection) : collection_(collection) {
  std::vector<std::string> artists(collection.artistNames().begin(), collection.artistNames().end());
  for (std::string& name : listOrder(std::move(artists))) settings_.artists.push_back({std::move(name), true});
  std::vector<std::string> genres;
  for (const GenreEntry& entry : collection.genres().entries()) genres.emplace_back(fieldText(entry.name));
  for (std::string& name : listOrder(std::move(genres))) settings_.genres.push_back({std::move(name), GenreState::kInclude});
}

SelectivePlayDialog::~SelectivePlayDialog() {
  // The pages are children of the dialog: they go with it, before their objects do.
  destroyWindow();
}

INT_PTR SelectivePlayDialog::run(HWND owner) {
  modal_ = true;
  return runDialog(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_SELECTIVE_PLAY), owner);
}

bool SelectivePlayDialog::open(HWND owner) {
  modal_ = false;
  if (!createDialog(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_SELECTIVE_PLAY), owner)) return false;
  ::ShowWindow(hwnd(), SW_SHOW);
  return true;
}

HWND SelectivePlayDialog::page(SelectivePage which) const {
  const auto& page = pages_[static_cast<std::size_t>(which)];
  return page ? page->hwnd() : nullptr;
}

void SelectivePlayDialog::onInit() {
  HWND window = hwnd();
  HINSTANCE instance = ::GetModuleHandleA(nullptr);
  HWND tabs = ::GetDlgItem(window, IDC_SP_TABS);
  for (int i = 0; i < 4; ++i) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(kTabNames[i]);
    TabCtrl_InsertItem(tabs, i, &item);
  }
  RECT pageRect{};
  for (int i = 0; i < 4; ++i) {
    pages_[static_cast<std::size_t>(i)] = std::make_unique<Page>(*this);
    Page& page = *pages_[static_cast<std::size_t>(i)];
    page.createDialog(instance, MAKEINTRESOURCEA(kPageTemplates[i]), window);
    ::SetWindowPos(page.hwnd(), HWND_TOP, kPagePlace.x, kPagePlace.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    ::GetWindowRect(page.hwnd(), &pageRect);
  }
  // The tab control frames the pages; the buttons under it and the window follow its size.
  const int pageWidth = pageRect.right - pageRect.left, pageHeight = pageRect.bottom - pageRect.top;
  RECT frame{kPagePlace.x - 10, kPagePlace.y - 30, kPagePlace.x + pageWidth + 10, kPagePlace.y + pageHeight + 10};
  ::SetWindowPos(tabs, HWND_BOTTOM, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOACTIVATE);
  int buttonsTop = frame.bottom + 10, buttonsBottom = buttonsTop;
  for (int id : {IDOK, IDC_SP_NO_SELECTIVE, IDCANCEL}) {
    HWND button = ::GetDlgItem(window, id);
    RECT place{};
    ::GetWindowRect(button, &place);
    ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
    const int x = id == IDCANCEL ? frame.right - (place.right - place.left) : place.left;
    ::SetWindowPos(button, nullptr, x, buttonsTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    buttonsBottom = std::max<int>(buttonsBottom, buttonsTop + place.bottom - place.top);
  }
  for (int id : {IDC_SP_LOAD, IDC_SP_SAVE}) {
    HWND button = ::GetDlgItem(window, id);
    RECT place{};
    ::GetWindowRect(button, &place);
    ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
    const int width = place.right - place.left;
    const int x = id == IDC_SP_LOAD ? frame.right - width : frame.right - 2 * width - 6;
    ::SetWindowPos(button, nullptr, x, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  RECT outer{0, 0, frame.right + 10, buttonsBottom + 10};
  ::AdjustWindowRectEx(&outer, static_cast<DWORD>(::GetWindowLongPtrA(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(::GetWindowLongPtrA(window, GWL_EXSTYLE)));
  ::SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Centred on a visible owner; an owner parked off screen (the "<selective>" start) gives no
  // place to centre on, so the work area does.
  RECT around{}, mine{};
  HWND parent = ::GetWindow(window, GW_OWNER);
  if (!parent || !::IsWindowVisible(parent) || !::GetWindowRect(parent, &around) || around.right <= around.left)
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &around, 0);
  ::GetWindowRect(window, &mine);
  ::SetWindowPos(window, nullptr, around.left + (around.right - around.left - (mine.right - mine.left)) / 2,
                 around.top + (around.bottom - around.top - (mine.bottom - mine.top)) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

  tick_.load("Editor\\SelectTick.bmp");
  noTick_.load("Editor\\SelectNoTick.bmp");
  include_.load("Editor\\GenreInclude.bmp");
  exclude_.load("Editor\\GenreExclude.bmp");
  indeterminate_.load("Editor\\GenreIndeterminate.bmp");
  starsEmpty_.load("Editor\\StarsEmpty.bmp");
  starsFull_.load("Editor\\StarsFull.bmp");

  HWND artistPage = page(SelectivePage::kArtist);
  HWND genrePage = page(SelectivePage::kGenre);
  artists_ = ::GetDlgItem(artistPage, IDC_SP_ARTISTS);
  genres_ = ::GetDlgItem(genrePage, IDC_SP_GENRES);
  stars_ = ::GetDlgItem(page(SelectivePage::kPreference), IDC_SP_STARS);
  yearFrom_ = ::GetDlgItem(page(SelectivePage::kYear), IDC_SP_YEAR_FROM);
  yearTo_ = ::GetDlgItem(page(SelectivePage::kYear), IDC_SP_YEAR_TO);
  for (HWND list : {artists_, genres_}) {
    ::SendMessageA(list, LB_SETITEMHEIGHT, 0, kRowHeight);
    ::SetWindowSubclass(list, &SelectivePlayDialog::controlSubclass, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
  }
  // A list without strings: its rows are drawn from the dialog's state, so 20,000 artists cost
  // nothing to fill.
  ::SendMessageA(artists_, LB_SETCOUNT, settings_.artists.size(), 0);
  ::SendMessageA(genres_, LB_SETCOUNT, settings_.genres.size(), 0);
  RECT genreClient{};
  ::GetClientRect(genres_, &genreClient);
  ::SendMessageA(genres_, LB_SETCOLUMNWIDTH, std::max<LONG>(genreClient.right / kGenreColumns, 40), 0);
  if (starsEmpty_.loaded()) {
    ::SetWindowPos(stars_, nullptr, 0, 0, starsEmpty_.size().cx, starsEmpty_.size().cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ::SetWindowSubclass(stars_, &SelectivePlayDialog::controlSubclass, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
  for (HWND field : {yearFrom_, yearTo_}) {
    ::SendMessageA(field, CB_LIMITTEXT, kYearChars, 0);
    for (const std::string& year : yearChoices(currentYear()))
      ::SendMessageA(field, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(year.c_str()));
  }

  paths::PathBuffer rulesPath;
  paths::selectivePlayFile(rulesPath);
  readSelectiveRules(rulesPath);
  showYears();
  const std::string name = settings::readText(kNameValue);
  ::SetWindowTextA(window, name.empty() ? kCaptionText : (std::string(kCaptionText) + " '" + name + "'").c_str());
  showPage(0);
}

void SelectivePlayDialog::showPage(int index) {
  for (int i = 0; i < 4; ++i) {
    if (const auto& page = pages_[static_cast<std::size_t>(i)]) ::ShowWindow(page->hwnd(), i == index ? SW_SHOW : SW_HIDE);
  }
  TabCtrl_SetCurSel(::GetDlgItem(hwnd(), IDC_SP_TABS), index);
}

void SelectivePlayDialog::readSelectiveRules(const char* path) {
  std::vector<SelectiveRule> rules;
  File file(path, File::kRead, File::kOpenExisting);
  if (file.isOpen()) {
    FileReader source(file);
    rules = readRules(source);
  }
  applyRules(settings_, rules);
  refreshPages();
}

bool SelectivePlayDialog::writeSelectiveRules(const char* path) {
  readYears();
  const std::vector<SelectiveRule> rules = rulesFromSettings(settings_);
  return replaceFileAtomically(path, rules.data(), rules.size() * sizeof(SelectiveRule));
}

void SelectivePlayDialog::setSettingsName(const char* path) {
  const std::string name = path ? fileTitle(path) : std::string();
  settings::writeText(name.c_str(), kNameValue);
  if (hwnd()) ::SetWindowTextA(hwnd(), name.empty() ? kCaptionText : (std::string(kCaptionText) + " '" + name + "'").c_str());
}

void SelectivePlayDialog::refreshPages() {
  for (HWND control : {artists_, genres_, stars_}) {
    if (control) ::InvalidateRect(control, nullptr, TRUE);
  }
  showYears();
}

void SelectivePlayDialog::showYears() {
  fillingYears_ = true;
  if (yearFrom_) ::SetWindowTextA(yearFrom_, settings_.yearFrom.c_str());
  if (yearTo_) ::SetWindowTextA(yearTo_, settings_.yearTo.c_str());
  fillingYears_ = false;
}

void SelectivePlayDialog::readYears() {
  if (!yearFrom_ || !yearTo_) return;
  settings_.yearFrom = windowText(yearFrom_);
  settings_.yearTo = windowText(yearTo_);
}

void SelectivePlayDialog::onListClick(HWND list, int row) {
  if (row < 0) return;
  const auto index = static_cast<std::size_t>(row);
  if (list == artists_ && index < settings_.artists.size()) {
    settings_.artists[index].ticked = !settings_.artists[index].ticked;
  } else if (list == genres_ && index < settings_.genres.size()) {
    settings_.genres[index].state = nextGenreState(settings_.genres[index].state);
  } else {
    return;
  }
  RECT rowRect{};
  if (::SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rowRect)) != LB_ERR)
    ::InvalidateRect(list, &rowRect, TRUE);
  setSettingsName(nullptr);
}

void SelectivePlayDialog::onStarClick(int x) {
  RECT client{};
  ::GetClientRect(stars_, &client);
  const int width = starsEmpty_.loaded() ? starsEmpty_.size().cx : client.right;
  settings_.rating = ratingFromClick(x, width);
  ::InvalidateRect(stars_, nullptr, TRUE);
}

std::string SelectivePlayDialog::chooseFile(bool save) {
  static const std::string kFilter("Orvane Selective Play\0;*.dps\0", 30);
  FileDialogRequest request;
  request.owner = hwnd();
  request.title = save ? "Save Selective Play Settings" : "Load Selective Play Settings";
  request.filter = kFilter;
  request.initialFolder = settings::readText(kFolderValue);
  request.fileMustExist = !save;
  request.pathMustExist = true;
  request.overwritePrompt = save;
  std::string chosen;
  if (save) {
    chosen = fileDialogs().saveFile(request);
  } else {
    const std::vector<std::string> files = fileDialogs().openFiles(request);
    if (!files.empty()) chosen = files.front();
  }
  if (chosen.empty()) return chosen;
  const std::size_t slash = chosen.find_last_of('\\');
  if (slash != std::string::npos) settings::writeText(chosen.substr(0, slash + 1).c_str(), kFolderValue);
  return chosen;
}

void SelectivePlayDialog::saveAs() {
  std::string path = chooseFile(true);
  if (path.empty()) return;
  if (!equalsNoCase(extensionOf(path), ".dps")) path += ".dps";
  if (!writeSelectiveRules(path.c_str())) {
    showMessage(hwnd(), ("Could not write \"" + path + "\".").c_str(), kCaption, MB_OK | MB_ICONSTOP);
    return;
  }
  setSettingsName(path.c_str());
}

void SelectivePlayDialog::load() {
  const std::string path = chooseFile(false);
  if (path.empty()) return;
  readSelectiveRules(path.c_str());
  setSettingsName(path.c_str());
}

void SelectivePlayDialog::apply() {
  ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
  paths::PathBuffer rulesPath, listPath;
  paths::selectivePlayFile(rulesPath);
  paths::selectivePlayCache(listPath);
  if (!writeSelectiveRules(rulesPath)) {
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    showMessage(hwnd(), ("Could not write \"" + std::string(rulesPath) + "\".").c_str(), kCaption, MB_OK | MB_ICONSTOP);
    return;
  }
  saveCollection(collection_, false);
  ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
  if (fileExists(listPath) && fileSizeOf(rulesPath) > 0 && fileSizeOf(listPath) == 0) {
    showMessage(hwnd(), kSelectiveMessageAllExcluded, kCaption, MB_OK | MB_ICONINFORMATION);
    return;
  }
  applied_ = true;
  finish(IDOK);
}

void SelectivePlayDialog::finish(INT_PTR result) {
  if (ended_) return;
  ended_ = true;
  if (modal_) {
    ::EndDialog(hwnd(), result);
  } else {
    ::DestroyWindow(hwnd());
  }
}

void SelectivePlayDialog::onCommand(int id, int code) {
  switch (id) {
    case IDOK: apply(); break;
    case IDCANCEL: finish(IDCANCEL); break;
    case IDC_SP_NO_SELECTIVE:
      settings_.clear();
      refreshPages();
      setSettingsName(nullptr);
      apply();
      break;
    case IDC_SP_SAVE: saveAs(); break;
    case IDC_SP_LOAD: load(); break;
    case IDC_SP_TICK_ALL:
    case IDC_SP_TICK_NONE:
      settings_.tickAll(id == IDC_SP_TICK_ALL);
      refreshPages();
      setSettingsName(nullptr);
      break;
    case IDC_SP_INCLUDE_ALL:
    case IDC_SP_EXCLUDE_ALL:
    case IDC_SP_INDETERMINATE_ALL:
      settings_.setAllGenres(id == IDC_SP_INCLUDE_ALL   ? GenreState::kInclude
                             : id == IDC_SP_EXCLUDE_ALL ? GenreState::kExclude
                                                        : GenreState::kIndeterminate);
      refreshPages();
      setSettingsName(nullptr);
      break;
    case IDC_SP_YEAR_FROM:
    case IDC_SP_YEAR_TO:
      if (!fillingYears_ && (code == CBN_EDITCHANGE || code == CBN_SELCHANGE)) setSettingsName(nullptr);
      break;
    default: break;
  }
}

bool SelectivePlayDialog::onDrawItem(const DRAWITEMSTRUCT& item) {
  if (item.hwndItem == artists_) {
    const bool valid = item.itemID < settings_.artists.size();
    drawListRow(item, valid && settings_.artists[item.itemID].ticked ? tick_ : noTick_,
                valid ? settings_.artists[item.itemID].name : std::string());
  } else if (item.hwndItem == genres_) {
    const bool valid = item.itemID < settings_.genres.size();
    const GenreState state = valid ? settings_.genres[item.itemID].state : GenreState::kInclude;
    drawListRow(item,
                state == GenreState::kExclude         ? exclude_
                : state == GenreState::kIndeterminate ? indeterminate_
                                                      : include_,
                valid ? settings_.genres[item.itemID].name : std::string());
  } else if (item.hwndItem == stars_) {
    drawStars(item);
  } else if (item.CtlID == IDC_SP_KEY_INCLUDE) {
    drawKey(item, include_);
  } else if (item.CtlID == IDC_SP_KEY_INDETERMINATE) {
    drawKey(item, indeterminate_);
  } else if (item.CtlID == IDC_SP_KEY_EXCLUDE) {
    drawKey(item, exclude_);
  } else {
    return false;
  }
  return true;
}

void SelectivePlayDialog::drawListRow(const DRAWITEMSTRUCT& item, const MaskedBitmap& picture, const std::string& name) {
  HDC dc = item.hDC;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  ::FillRect(dc, &item.rcItem, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (item.itemID != static_cast<UINT>(-1) && !name.empty()) {
    picture.draw(dc, item.rcItem.left + 4, item.rcItem.top + 2);
    RECT text = item.rcItem;
    text.left += 18;
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = ::SetTextColor(dc, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    ::DrawTextA(dc, name.c_str(), static_cast<int>(name.size()), &text,
                DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    ::SetTextColor(dc, oldColour);
    ::SetBkMode(dc, oldMode);
  }
  if (item.itemState & ODS_FOCUS) ::DrawFocusRect(dc, &item.rcItem);
}

void SelectivePlayDialog::drawKey(const DRAWITEMSTRUCT& item, const MaskedBitmap& picture) {
  HDC dc = item.hDC;
  ::FillRect(dc, &item.rcItem, ::GetSysColorBrush(COLOR_BTNFACE));
  const int height = item.rcItem.bottom - item.rcItem.top;
  picture.draw(dc, item.rcItem.left, item.rcItem.top + (height - picture.size().cy) / 2);
  char label[64] = "";
  ::GetWindowTextA(item.hwndItem, label, sizeof label);
  RECT text = item.rcItem;
  text.left += 16;
  const int oldMode = ::SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColour = ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
  ::DrawTextA(dc, label, -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  ::SetTextColor(dc, oldColour);
  ::SetBkMode(dc, oldMode);
}

void SelectivePlayDialog::drawStars(const DRAWITEMSTRUCT& item) {
  HDC dc = item.hDC;
  ::FillRect(dc, &item.rcItem, ::GetSysColorBrush(COLOR_BTNFACE));
  starsEmpty_.draw(dc, 0, 0);
  starsFull_.draw(dc, 0, 0, litStarWidth(starsFull_.size().cx, settings_.rating));
}

LRESULT CALLBACK SelectivePlayDialog::controlSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                                      UINT_PTR, DWORD_PTR data) {
  auto* self = reinterpret_cast<SelectivePlayDialog*>(data);
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      // Each click of a quick pair toggles: the second comes as a double click.
      if (window == self->stars_) {
        self->onStarClick(GET_X_LPARAM(lParam));
        return 0;
      }
      const LRESULT result = ::DefSubclassProc(window, message, wParam, lParam);
      const LRESULT hit = ::SendMessageA(window, LB_ITEMFROMPOINT, 0, lParam);
      if (HIWORD(hit) == 0) self->onListClick(window, LOWORD(hit));
      return result;
    }
    case WM_KEYDOWN:
      if (wParam == VK_SPACE && window != self->stars_) {
        self->onListClick(window, static_cast<int>(::SendMessageA(window, LB_GETCARETINDEX, 0, 0)));
        return 0;
      }
      break;
    case WM_NCDESTROY:
      ::RemoveWindowSubclass(window, &SelectivePlayDialog::controlSubclass, kSubclassId);
      break;
    default: break;
  }
  return ::DefSubclassProc(window, message, wParam, lParam);
}

LRESULT SelectivePlayDialog::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      onInit();
      return TRUE;
    case WM_COMMAND:
      onCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_CLOSE:
      finish(IDCANCEL);
      return 0;
    case WM_NOTIFY: {
      const auto* note = reinterpret_cast<const NMHDR*>(lParam);
      if (note->idFrom == IDC_SP_TABS && note->code == TCN_SELCHANGE)
        showPage(TabCtrl_GetCurSel(note->hwndFrom));
      return 0;
    }
    default: return defaultProc(message, wParam, lParam);
  }
}

}  // namespace orvane
