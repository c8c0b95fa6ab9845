#include "foundation/dialog_template.h"

#include <cstring>
#include <cwchar>

namespace orvane {

DialogTemplate::DialogTemplate(DWORD style, short width, short height, const wchar_t* caption,
                               const wchar_t* fontName, WORD fontSize) {
  DLGTEMPLATE header{};
  header.style = style | DS_SETFONT;
  header.cx = width;
  header.cy = height;
  append(&header, sizeof header);
  word(0);  // no menu
  word(0);  // the dialog manager's own class
  text(caption);
  word(fontSize);
  text(fontName);
}

void DialogTemplate::addItem(DWORD style, short x, short y, short width, short height, WORD id,
                             const wchar_t* className, const wchar_t* caption) {
  alignToDword();
  DLGITEMTEMPLATE item{};
  item.style = style | WS_CHILD | WS_VISIBLE;
  item.x = x;
  item.y = y;
  item.cx = width;
  item.cy = height;
  item.id = id;
  append(&item, sizeof item);
  text(className);
  text(caption);
  word(0);  // no creation data
  auto* header = reinterpret_cast<DLGTEMPLATE*>(bytes_.data());
  ++header->cdit;
}

void DialogTemplate::append(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  bytes_.insert(bytes_.end(), bytes, bytes + size);
}

void DialogTemplate::text(const wchar_t* value) { append(value, (std::wcslen(value) + 1) * sizeof(wchar_t)); }

void DialogTemplate::alignToDword() {
  while (bytes_.size() % 4 != 0) bytes_.push_back(0);
}

}  // namespace orvane
