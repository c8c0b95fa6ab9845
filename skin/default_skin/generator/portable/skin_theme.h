#pragma once
// The colour schemes of the generated skins. Every picture of a skin is painted from one of
// these, so the windows of the suite share one look.

#include <string>

#include "skin/default_skin/generator/portable/canvas.h"

namespace orvane::skingen {

struct Theme {
  std::string name;  // the skin folder
  Colour outside;    // beyond a window's outline (cut away by its region)
  Colour rim;        // the outline of a window body
  Colour faceTop, faceBottom;
  Colour header;
  Colour well, wellEdge;  // inset areas behind lists and read-outs
  Colour groove;          // slider tracks
  Colour label;           // captions printed on backdrops
  Colour title;
  Colour accent, accentDeep;
  Colour warm;  // lamps, values below zero
  Colour danger, success;
  Colour buttonFace, buttonHover, buttonEdge;
  Colour icon, iconHover, iconPressed;
  Colour listText, listHighlight;
  Colour listBackground;  // the Editor's list, also the surface of its state pictures
};

Theme defaultTheme();
Theme daylightTheme();

}  // namespace orvane::skingen
