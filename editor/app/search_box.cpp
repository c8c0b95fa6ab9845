#include "editor/app/search_box.h"

#include <optional>

#include "foundation/portable/track_record.h"
#include "foundation/settings_store.h"

namespace orvane {

void SearchBox::attach(HWND box, const TrackCollection& collection, std::function<void(std::size_t)> found,
                       std::function<void()> searched) {
  box_ = box;
  collection_ = &collection;
  found_ = std::move(found);
  searched_ = std::move(searched);
  ::SendMessageA(box_, CB_LIMITTEXT, kTagChars - 1, 0);
}

void SearchBox::readSettings() {
  fields_.artist = settings::readNumber("SearchNoArtist") == 0;
  fields_.title = settings::readNumber("SearchNoTitle") == 0;
  fields_.album = settings::readNumber("SearchNoAlbum") == 0;
}

void SearchBox::storeSettings() const {
  settings::writeNumber(fields_.title ? 0 : 1, "SearchNoTitle");
  settings::writeNumber(fields_.artist ? 0 : 1, "SearchNoArtist");
  settings::writeNumber(fields_.album ? 0 : 1, "SearchNoAlbum");
}

bool SearchBox::onCommand(HWND control, int code) {
  if (control == nullptr || control != box_) return false;
  if (code == CBN_EDITCHANGE) {
    searchFrom(text(), 0);
  } else if (code == CBN_SELCHANGE) {
    const int picked = static_cast<int>(::SendMessageA(box_, CB_GETCURSEL, 0, 0));
    if (picked >= 0) {
      const int length = static_cast<int>(::SendMessageA(box_, CB_GETLBTEXTLEN, picked, 0));
      if (length >= 0) {
        std::string picks(static_cast<std::size_t>(length) + 1, '\0');
        ::SendMessageA(box_, CB_GETLBTEXT, picked, reinterpret_cast<LPARAM>(picks.data()));
        picks.resize(static_cast<std::size_t>(length));
        searchFrom(picks, 0);
      }
    }
  } else if (code == CBN_DROPDOWN) {
    refillList();
  }
  return true;
}

void SearchBox::findNext(int firstSelected) {
  searchFrom(text(), search::findNextStartRow(firstSelected >= 0 ? std::optional<std::size_t>(firstSelected)
                                                                 : std::nullopt));
}

void SearchBox::quickFind() {
  ::SetFocus(box_);
  ::SendMessageA(box_, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

std::string SearchBox::text() const {
  char typed[kTagChars * 4] = "";
  ::GetWindowTextA(box_, typed, sizeof(typed));
  return typed;
}

void SearchBox::searchFrom(const std::string& words, std::size_t startRow) {
  if (searched_) searched_();
  const search::SearchQuery query(words, fields_);
  const std::size_t count = collection_->size();
  if (count == 0 || !fields_.any()) return;
  if (startRow >= count) startRow = 0;
  const std::optional<std::size_t> row = search::findMatchingRowOf(
      count, query, startRow, [this](std::size_t r) { return &collection_->record(r); });
  if (row && found_) found_(*row);
}

void SearchBox::refillList() {
  const std::string typed = text();
  ::SendMessageA(box_, CB_RESETCONTENT, 0, 0);
  for (const std::string& name : collection_->artistNames()) {
    if (!name.empty()) ::SendMessageA(box_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
  ::SetWindowTextA(box_, typed.c_str());
}

}  // namespace orvane
