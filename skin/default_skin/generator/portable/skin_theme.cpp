#include "skin/default_skin/generator/portable/skin_theme.h"

namespace orvane::skingen {

Theme defaultTheme() {
  Theme t;
  t.name = "Default";
  t.outside = rgb(0, 0, 0);
  t.rim = rgb(74, 84, 104);
  t.faceTop = rgb(42, 48, 61);
  t.faceBottom = rgb(26, 30, 39);
  t.header = rgb(50, 57, 72);
  t.well = rgb(16, 19, 26);
  t.wellEdge = rgb(60, 68, 86);
  t.groove = rgb(8, 10, 14);
  t.label = rgb(138, 150, 170);
  t.title = rgb(234, 239, 246);
  t.accent = rgb(74, 190, 255);
  t.accentDeep = rgb(28, 118, 204);
  t.warm = rgb(255, 176, 64);
  t.danger = rgb(240, 92, 92);
  t.success = rgb(84, 212, 142);
  t.buttonFace = rgb(58, 66, 83);
  t.buttonHover = rgb(76, 87, 108);
  t.buttonEdge = rgb(92, 104, 128);
  t.icon = rgb(216, 224, 236);
  t.iconHover = rgb(255, 255, 255);
  t.iconPressed = rgb(10, 22, 36);
  t.listText = rgb(220, 226, 236);
  t.listHighlight = rgb(96, 200, 255);
  t.listBackground = rgb(22, 26, 34);
  return t;
}

Theme daylightTheme() {
  Theme t;
  t.name = "Daylight";
  t.outside = rgb(0, 0, 0);
  t.rim = rgb(168, 176, 192);
  t.faceTop = rgb(248, 249, 252);
  t.faceBottom = rgb(224, 228, 236);
  t.header = rgb(236, 239, 246);
  t.well = rgb(255, 255, 255);
  t.wellEdge = rgb(194, 201, 214);
  t.groove = rgb(208, 213, 223);
  t.label = rgb(96, 106, 126);
  t.title = rgb(28, 34, 46);
  t.accent = rgb(234, 88, 12);
  t.accentDeep = rgb(194, 65, 12);
  t.warm = rgb(217, 119, 6);
  t.danger = rgb(220, 38, 38);
  t.success = rgb(22, 163, 74);
  t.buttonFace = rgb(255, 255, 255);
  t.buttonHover = rgb(255, 237, 222);
  t.buttonEdge = rgb(186, 192, 206);
  t.icon = rgb(48, 56, 72);
  t.iconHover = rgb(194, 65, 12);
  t.iconPressed = rgb(255, 255, 255);
  t.listText = rgb(30, 36, 48);
  t.listHighlight = rgb(234, 88, 12);
  t.listBackground = rgb(255, 255, 255);
  return t;
}

}  // namespace orvane::skingen
