#pragma once
// The small modal about dialog that a codec plug-in shows from "ShowAboutOptionsPage": text
// blocks stacked from the top, an "OK" button below them.

#include <initializer_list>
#include <string>

namespace orvane::codec {

struct AboutBlock {
  int controlId;
  std::string text;
  short height;  // dialog units
};

// Returns when the user closes the dialog. width is in dialog units.
void showAboutDialog(const std::string& caption, short width, std::initializer_list<AboutBlock> blocks);

}  // namespace orvane::codec
