#pragma once
// The small about dialog that each codec plug-in shows from "ShowAboutOptionsPage".

#include <string>

namespace orvane::codec {

// Modal; returns when the user closes it. The caption is "About " + name.
void showAboutDialog(const std::string& name, const std::string& text);

}  // namespace orvane::codec
