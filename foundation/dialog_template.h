#pragma once
// A dialog template built in memory, for dialogs that must work without a resource script: a
// plug-in library carries none, and a dialog shared by several programs would otherwise need a
// copy in each. Sizes are dialog units; the font is set on the whole dialog.

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvane {

class DialogTemplate {
 public:
  DialogTemplate(DWORD style, short width, short height, const wchar_t* caption, const wchar_t* fontName,
                 WORD fontSize = 8);

  // A child control; className is a window class name ("Button", "Static", PROGRESS_CLASSW, ...).
  void addItem(DWORD style, short x, short y, short width, short height, WORD id, const wchar_t* className,
               const wchar_t* text);

  // Valid until the next addItem.
  const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(bytes_.data()); }

 private:
  void append(const void* data, std::size_t size);
  void word(WORD value) { append(&value, sizeof value); }
  void text(const wchar_t* value);
  void alignToDword();

  std::vector<std::uint8_t> bytes_;
};

}  // namespace orvane
