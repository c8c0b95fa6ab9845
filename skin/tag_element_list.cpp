#include "skin/tag_element_list.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdlib>

#include "foundation/message_box.h"
#include "skin/window_text.h"

namespace orvane {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kNameText = RGB(0, 0, 0);
constexpr COLORREF kValueText = RGB(128, 128, 128);
constexpr COLORREF kLinkText = RGB(0, 0, 255);
constexpr COLORREF kNoteText = RGB(128, 0, 0);
constexpr int kIconSize = 16;
constexpr UINT_PTR kSubclassId = 0x7A6;
// Posted by an editor's Up and Down keys: the editor must not be destroyed inside its own
// message, so the list moves the selection once that message has returned.
constexpr UINT kMoveSelection = WM_APP + 0x7A6;

bool readsAsMinusTwo(const std::string& value) {
  const char* start = value.c_str();
  char* end = nullptr;
  const long number = std::strtol(start, &end, 10);
  if (end == start) return false;
  while (*end == ' ' || *end == '\t') ++end;
  return *end == '\0' && number == -2;
}

bool isHeading(int kind) { return kind == kTagRowHeadingBold || kind == kTagRowHeading; }

UniqueFont makeFont(int weight) {
  return UniqueFont(::CreateFontA(13, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif"));
}

}  // namespace

bool isDeletableTagRow(int kind) { return kind >= kTagRowDeletable && kind <= kTagRowDeletableLast && kind != kTagRowLink; }

TagElementList::TagElementList(const TagElementListArgs& args)
    : parent_(args.parent), nameWidth_(args.nameWidth), openLink_(args.openLink) {
  checkIcons_[0] = args.checkIcons[0];
  checkIcons_[1] = args.checkIcons[1];
  font_ = makeFont(FW_NORMAL);
  boldFont_ = makeFont(FW_BOLD);
  // Ids below 16 would read as the dialog's OK and Cancel; every message of the control is
  // recognised by its window anyway.
  controlId_ = static_cast<int>(::GetTickCount() & 0x7FFF);
  if (controlId_ < 16) controlId_ += 16;
  HINSTANCE instance = ::GetModuleHandleA(nullptr);
  const RECT& a = args.area;
  list_ = ::CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "",
                            WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | WS_CLIPCHILDREN | LBS_OWNERDRAWFIXED |
                                LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                            a.left, a.top, a.right - a.left, a.bottom - a.top, parent_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId_)), instance, nullptr);
  if (!list_) return;
  ::SendMessageA(list_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  ::SendMessageA(list_, LB_SETITEMHEIGHT, 0, kTagRowHeight);
  ::SetWindowSubclass(parent_, &TagElementList::parentSubclass, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
  ::SetWindowSubclass(list_, &TagElementList::listSubclass, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
  if (!args.buttons) return;
  HFONT buttonFont = reinterpret_cast<HFONT>(::SendMessageA(parent_, WM_GETFONT, 0, 0));
  if (!buttonFont) buttonFont = font_.get();
  const auto button = [&](const char* text, int offset, int width, int idOffset) {
    HWND made = ::CreateWindowExA(0, "BUTTON", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, a.left + offset,
                                  a.bottom + 1, width, kTagRowHeight, parent_,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId_ + idOffset)), instance, nullptr);
    if (made) ::SendMessageA(made, WM_SETFONT, reinterpret_cast<WPARAM>(buttonFont), FALSE);
    return made;
  };
  createNew_ = button("Create New", 0, 75, 1);
  deleteSelected_ = button("Delete Selected", 78, 95, 2);
  deleteAll_ = button("Delete All", 175, 75, 3);
}

TagElementList::~TagElementList() {
  if (!parent_) return;
  ::RemoveWindowSubclass(parent_, &TagElementList::parentSubclass, kSubclassId);
  for (HWND window : {deleteAll_, deleteSelected_, createNew_, list_}) {
    if (window) ::DestroyWindow(window);
  }
}

void TagElementList::forgetWindows() {
  parent_ = list_ = createNew_ = deleteSelected_ = deleteAll_ = editor_ = nullptr;
  editorRow_ = -1;
}

int TagElementList::addRow(TagElementRow row) {
  rows_.push_back(std::make_unique<TagElementRow>(std::move(row)));
  if (list_) ::SendMessageA(list_, LB_ADDSTRING, 0, 0);
  return count() - 1;
}

void TagElementList::clear() {
  closeEditor();
  if (list_) ::SendMessageA(list_, LB_RESETCONTENT, 0, 0);
  rows_.clear();
  selected_ = -1;
}

void TagElementList::removeRow(int index) {
  if (index < 0 || index >= count()) return;
  closeEditor();
  if (list_) ::SendMessageA(list_, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
  rows_.erase(rows_.begin() + index);
  selected_ = list_ ? static_cast<int>(::SendMessageA(list_, LB_GETCURSEL, 0, 0)) : -1;
  if (selected_ >= count()) selected_ = -1;
}

void TagElementList::setValue(int index, const std::string& value) {
  if (index < 0 || index >= count()) return;
  rows_[static_cast<std::size_t>(index)]->value = value;
  if (editor_ && editorRow_ == index) {
    settingEditor_ = true;
    ::SetWindowTextA(editor_, value.c_str());
    settingEditor_ = false;
  }
  repaint();
}

void TagElementList::select(int index) {
  if (index < -1 || index >= count()) return;
  selected_ = index;
  if (list_) ::SendMessageA(list_, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  openEditor();
  if (onSelect) onSelect(selected_);
}

void TagElementList::beginEdit(int index) {
  select(index);
  if (!editor_) return;
  ::SetFocus(editor_);
  ::SendMessageA(editor_, EM_SETSEL, 0, -1);
}

void TagElementList::deleteSelected() {
  if (selected_ < 0 || !isDeletableTagRow(row(selected_).kind)) return;
  const int was = selected_;
  removeRow(was);
  select(std::min(was, count() - 1));
  if (onRowsRemoved) onRowsRemoved();
}

bool TagElementList::deleteAll() {
  if (showMessage(parent_, "Remove All ID Tags?", "Orvane - ID Tag", MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
  for (int i = count() - 1; i >= 0; --i) {
    if (isDeletableTagRow(row(i).kind)) removeRow(i);
  }
  select(count() > 0 ? 0 : -1);
  if (onRowsRemoved) onRowsRemoved();
  return true;
}

int TagElementList::textStart(const TagElementRow& r) const {
  const int start = r.kind == kTagRowPlain ? 6 : r.kind == kTagRowFlat ? 2 : 22;
  return r.icon ? start + 18 : start;
}

std::string TagElementList::fitted(HDC dc, const std::string& text, int width) const {
  if (width <= 0) return {};
  // The system's own cutting, so that what is measured is what is drawn.
  std::string shown = text;
  shown.append(4, '\0');
  RECT room{0, 0, width, kTagRowHeight};
  ::DrawTextA(dc, shown.data(), static_cast<int>(text.size()), &room,
              DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS | DT_MODIFYSTRING | DT_CALCRECT);
  shown.resize(std::char_traits<char>::length(shown.c_str()));
  return shown;
}

std::string TagElementList::shownName(int index) const {
  if (index < 0 || index >= count()) return {};
  const TagElementRow& r = row(index);
  if (isHeading(r.kind)) return r.name;
  ScopedWindowDc dc(list_);
  ScopedSelectObject font(dc.get(), font_.get());
  return fitted(dc.get(), r.name, nameWidth_ - textStart(r) - 5);
}

void TagElementList::drawRow(const DRAWITEMSTRUCT& item) {
  if (item.itemID == static_cast<UINT>(-1) || item.itemID >= static_cast<UINT>(count())) return;
  const TagElementRow& r = row(static_cast<int>(item.itemID));
  HDC dc = item.hDC;
  const RECT& rc = item.rcItem;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  UniqueGdiObject white(::CreateSolidBrush(kWhite));
  ::FillRect(dc, &rc, static_cast<HBRUSH>(white.get()));
  ::SetBkMode(dc, TRANSPARENT);
  ScopedSelectObject font(dc, r.kind == kTagRowHeadingBold ? boldFont_.get() : font_.get());

  const int start = textStart(r);
  if (r.icon) ::DrawIconEx(dc, rc.left + start - 18, rc.top + 2, r.icon, kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
  // A heading spans the row, so its selection does too: white text on white would vanish.
  RECT nameRect{rc.left, rc.top, isHeading(r.kind) ? rc.right : rc.left + nameWidth_, rc.bottom};
  if (selected) {
    UniqueGdiObject navy(::CreateSolidBrush(kNavy));
    ::FillRect(dc, &nameRect, static_cast<HBRUSH>(navy.get()));
    ::DrawFocusRect(dc, &nameRect);
  }
  ::SetTextColor(dc, selected ? kWhite : kNameText);
  if (isHeading(r.kind)) {
    RECT text = rc;
    ::DrawTextA(dc, r.name.c_str(), static_cast<int>(r.name.size()), &text,
                DT_SINGLELINE | DT_NOPREFIX | DT_CENTER | DT_VCENTER);
    return;
  }
  RECT nameText{rc.left + start, rc.top, rc.left + nameWidth_ - 5, rc.bottom};
  const std::string name = fitted(dc, r.name, nameWidth_ - start - 5);
  ::DrawTextA(dc, name.c_str(), static_cast<int>(name.size()), &nameText, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);

  const int valueLeft = rc.left + nameWidth_ + 2;
  int valueRight = rc.right - 4;
  if (!r.note.empty() && !selected) {
    const std::string note = "[ " + r.note + " ]";
    SIZE size{};
    ::GetTextExtentPoint32A(dc, note.c_str(), static_cast<int>(note.size()), &size);
    RECT noteRect{rc.right - 20 - size.cx, rc.top, rc.right - 20, rc.bottom};
    ::SetTextColor(dc, kNoteText);
    ::DrawTextA(dc, note.c_str(), static_cast<int>(note.size()), &noteRect, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
    valueRight = rc.right - 4 - size.cx - 25;
  }
  if (r.kind == kTagRowCheck) {
    HICON icon = checkIcons_[readsAsMinusTwo(r.value) ? 0 : 1];
    if (icon) ::DrawIconEx(dc, valueLeft, rc.top + 2, icon, kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
    return;
  }
  if (readsAsMinusTwo(r.value)) return;
  const bool link = r.kind == kTagRowLink;
  ScopedSelectObject valueFont(dc, link ? boldFont_.get() : font_.get());
  ::SetTextColor(dc, link ? kLinkText : kValueText);
  RECT valueRect{valueLeft, rc.top, valueRight, rc.bottom};
  const std::string value = fitted(dc, r.value, valueRight - valueLeft);
  ::DrawTextA(dc, value.c_str(), static_cast<int>(value.size()), &valueRect, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
}

void TagElementList::repaint() {
  if (list_) ::InvalidateRect(list_, nullptr, TRUE);
}

void TagElementList::onListCommand(int code) {
  if (code != LBN_SELCHANGE) return;
  selected_ = static_cast<int>(::SendMessageA(list_, LB_GETCURSEL, 0, 0));
  if (selected_ >= count()) selected_ = -1;
  openEditor();
  // The user picked the row: the editor takes the keys from here.
  if (editor_ && ::GetFocus() == list_) {
    ::SetFocus(editor_);
    ::SendMessageA(editor_, EM_SETSEL, 0, -1);
  }
  if (onSelect) onSelect(selected_);
}

void TagElementList::onDoubleClick(POINT client) {
  const LRESULT hit = ::SendMessageA(list_, LB_ITEMFROMPOINT, 0, MAKELPARAM(client.x, client.y));
  const int index = LOWORD(hit);
  if (HIWORD(hit) != 0 || index >= count()) return;
  const TagElementRow& r = row(index);
  if (r.kind != kTagRowLink || client.x <= nameWidth_) return;
  if (openLink_) {
    openLink_(r.value);
  } else {
    ::ShellExecuteA(parent_, "open", r.value.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  }
  ::MessageBeep(MB_OK);
}

void TagElementList::openEditor() {
  closeEditor();
  if (!list_ || selected_ < 0) return;
  const TagElementRow& r = row(selected_);
  if (isHeading(r.kind) || r.kind == kTagRowCheck || r.kind == kTagRowLink) return;
  HINSTANCE instance = ::GetModuleHandleA(nullptr);
  const HMENU id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId_ + 4));
  if (!r.buttonText.empty() && r.onButton) {
    editor_ = ::CreateWindowExA(0, "BUTTON", r.buttonText.c_str(), WS_CHILD | BS_PUSHBUTTON, 0, 0, 0, 0, list_, id,
                                instance, nullptr);
  } else if (!r.onChange) {
    return;
  } else if (!r.choices.empty()) {
    editor_ = ::CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0, 0, 0, 0,
                                list_, id, instance, nullptr);
    if (editor_) {
      ::SendMessageA(editor_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
      for (const std::string& choice : r.choices) {
        ::SendMessageA(editor_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(choice.c_str()));
      }
      if (r.maxChars > 0) ::SendMessageA(editor_, CB_LIMITTEXT, static_cast<WPARAM>(r.maxChars), 0);
    }
  } else {
    editor_ = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, 0, 0, 0, 0, list_, id, instance,
                                nullptr);
    if (editor_) {
      if (r.maxChars > 0) ::SendMessageA(editor_, EM_LIMITTEXT, static_cast<WPARAM>(r.maxChars), 0);
      ::SetWindowSubclass(editor_, &TagElementList::editorSubclass, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    }
  }
  if (!editor_) return;
  editorRow_ = selected_;
  ::SendMessageA(editor_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  if (r.buttonText.empty()) {
    settingEditor_ = true;
    ::SetWindowTextA(editor_, r.value.c_str());
    settingEditor_ = false;
  }
  placeEditor();
}

void TagElementList::closeEditor() {
  if (!editor_) return;
  HWND old = editor_;
  editor_ = nullptr;
  editorRow_ = -1;
  ::DestroyWindow(old);
}

void TagElementList::placeEditor() {
  if (!editor_) return;
  RECT rowRect{}, client{};
  ::GetClientRect(list_, &client);
  if (::SendMessageA(list_, LB_GETITEMRECT, static_cast<WPARAM>(editorRow_), reinterpret_cast<LPARAM>(&rowRect)) ==
          LB_ERR ||
      rowRect.bottom <= client.top || rowRect.top >= client.bottom) {
    ::ShowWindow(editor_, SW_HIDE);
    return;
  }
  const int left = nameWidth_ + 1;
  const int height = rowRect.bottom - rowRect.top;
  char className[16] = "";
  ::GetClassNameA(editor_, className, sizeof(className));
  const bool combo = ::lstrcmpiA(className, "COMBOBOX") == 0;
  ::MoveWindow(editor_, left, rowRect.top, std::max<int>(client.right - left, 10), combo ? height * 8 : height, TRUE);
  ::ShowWindow(editor_, SW_SHOWNA);
}

void TagElementList::editorChanged(int code) {
  if (settingEditor_ || !editor_ || editorRow_ < 0 || editorRow_ >= count()) return;
  TagElementRow& r = *rows_[static_cast<std::size_t>(editorRow_)];
  std::string text;
  switch (code) {
    case BN_CLICKED:
      if (r.onButton) {
        const auto callback = r.onButton;  // the owner may change the rows
        callback();
      }
      return;
    case EN_CHANGE:
    case CBN_EDITCHANGE:
      text = windowText(editor_);
      break;
    case CBN_SELCHANGE: {
      const LRESULT picked = ::SendMessageA(editor_, CB_GETCURSEL, 0, 0);
      if (picked == CB_ERR) return;
      const LRESULT length = ::SendMessageA(editor_, CB_GETLBTEXTLEN, static_cast<WPARAM>(picked), 0);
      if (length == CB_ERR) return;
      text.assign(static_cast<std::size_t>(length) + 1, '\0');
      ::SendMessageA(editor_, CB_GETLBTEXT, static_cast<WPARAM>(picked), reinterpret_cast<LPARAM>(text.data()));
      text.resize(static_cast<std::size_t>(length));
      break;
    }
    default:
      return;
  }
  r.value = text;
  const auto callback = r.onChange;
  if (callback) callback(text);
  repaint();
}

LRESULT CALLBACK TagElementList::parentSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                DWORD_PTR data) {
  auto* self = reinterpret_cast<TagElementList*>(data);
  switch (message) {
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item->hwndItem != self->list_) break;
      self->drawRow(*item);
      return TRUE;
    }
    case WM_COMMAND: {
      const auto from = reinterpret_cast<HWND>(lParam);
      if (!from) break;
      const int code = HIWORD(wParam);
      if (from == self->list_) {
        self->onListCommand(code);
        return 0;
      }
      if (code != BN_CLICKED) break;
      if (from == self->createNew_) {
        if (self->onCreateNew) self->onCreateNew();
        return 0;
      }
      if (from == self->deleteSelected_) {
        self->deleteSelected();
        return 0;
      }
      if (from == self->deleteAll_) {
        self->deleteAll();
        return 0;
      }
      break;
    }
    case WM_NCDESTROY:
      ::RemoveWindowSubclass(window, &TagElementList::parentSubclass, kSubclassId);
      self->forgetWindows();
      break;
    default:
      break;
  }
  return ::DefSubclassProc(window, message, wParam, lParam);
}

LRESULT CALLBACK TagElementList::listSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                              DWORD_PTR data) {
  auto* self = reinterpret_cast<TagElementList*>(data);
  switch (message) {
    case WM_COMMAND:
      if (self->editor_ && reinterpret_cast<HWND>(lParam) == self->editor_) {
        self->editorChanged(HIWORD(wParam));
        return 0;
      }
      break;
    case WM_KEYDOWN:
      if (wParam == VK_DOWN || wParam == VK_UP) {
        ::PostMessageA(window, kMoveSelection, wParam == VK_DOWN ? 1 : static_cast<WPARAM>(-1), 0);
        return 0;
      }
      break;
    case kMoveSelection: {
      if (self->count() == 0) return 0;
      const int step = static_cast<int>(static_cast<INT_PTR>(wParam));
      const int next = std::clamp(self->selected_ < 0 ? 0 : self->selected_ + step, 0, self->count() - 1);
      const bool editorHadFocus = self->editor_ && ::GetFocus() == self->editor_;
      if (next != self->selected_) self->select(next);
      if (editorHadFocus) ::SetFocus(self->editor_ ? self->editor_ : window);
      return 0;
    }
    case WM_LBUTTONDBLCLK: {
      const LRESULT result = ::DefSubclassProc(window, message, wParam, lParam);
      self->onDoubleClick(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return result;
    }
    case WM_VSCROLL:
    case WM_MOUSEWHEEL: {
      const LRESULT result = ::DefSubclassProc(window, message, wParam, lParam);
      self->placeEditor();
      return result;
    }
    case WM_NCDESTROY:
      ::RemoveWindowSubclass(window, &TagElementList::listSubclass, kSubclassId);
      self->editor_ = nullptr;
      self->editorRow_ = -1;
      break;
    default:
      break;
  }
  return ::DefSubclassProc(window, message, wParam, lParam);
}

LRESULT CALLBACK TagElementList::editorSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                DWORD_PTR data) {
  auto* self = reinterpret_cast<TagElementList*>(data);
  if (message == WM_KEYDOWN && (wParam == VK_DOWN || wParam == VK_UP) && self->list_) {
    ::PostMessageA(self->list_, kMoveSelection, wParam == VK_DOWN ? 1 : static_cast<WPARAM>(-1), 0);
    return 0;
  }
  if (message == WM_NCDESTROY) ::RemoveWindowSubclass(window, &TagElementList::editorSubclass, kSubclassId);
  return ::DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace orvane
