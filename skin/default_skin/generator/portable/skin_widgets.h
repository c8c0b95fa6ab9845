#pragma once
// The building blocks of the skin pictures: icons, button faces and window bodies.

#include <string>

#include "skin/default_skin/generator/portable/canvas.h"
#include "skin/default_skin/generator/portable/skin_theme.h"

namespace orvane::skingen {

enum class Icon {
  None, Play, Pause, Stop, Previous, Next, Shuffle, Filter, Speaker, SpeakerMuted, Knob, MenuLines, PlaylistLines,
  LockOpen, LockClosed, Search, SearchNext, SearchOptions, AddNote, ChevronDown, ChevronUp, ChevronRight, CheckList,
  Library, Cross, Power, Eject, Check, Sliders, EyeHidden, Cycle, Plus, Minus, Star, Note, Palette, Plug, Clock,
  Alert,
};

enum class ButtonState { Normal, Hover, Pressed };

// Draws the icon into a square of the given size centred on (cx, cy).
void drawIcon(Canvas& canvas, Icon icon, double cx, double cy, double size, Colour colour);

struct ButtonLook {
  Icon icon = Icon::None;
  std::string label;       // printed after the icon
  double radius = 5;       // corner radius of the face; half the height makes a pill
  bool round = false;      // a disc instead of a rounded rectangle
  bool toggle = false;     // pressed shows the "on" look of a switch rather than a push
  Icon pressedIcon = Icon::None;  // icon while pressed, when it changes (mute, lock)
  bool flat = false;       // no face in the normal state, only the icon (small arrows)
};

// Paints the whole canvas as a button face in the given state, on a transparent ground.
void paintButton(Canvas& canvas, const Theme& theme, const ButtonLook& look, ButtonState state);

// A window body: outside colour, rim, face gradient; headerHeight 0 draws no header strip.
void paintBody(Canvas& canvas, const Theme& theme, int radius, int headerHeight);
// An inset well behind a list or read-out.
void paintWell(Canvas& canvas, const Theme& theme, double x0, double y0, double x1, double y1, double radius = 6);
// A small caption.
void paintLabel(Canvas& canvas, const Theme& theme, double x, double y, const std::string& text);

}  // namespace orvane::skingen
