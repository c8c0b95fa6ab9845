#pragma once
// Painters of the small skin pictures that are not buttons: state icons, stars, lamps, knobs,
// check boxes and slider parts. Each paints onto a transparent canvas of the picture's size.

#include <functional>

#include "skin/default_skin/generator/portable/canvas.h"
#include "skin/default_skin/generator/portable/skin_theme.h"
#include "skin/default_skin/generator/portable/skin_widgets.h"

namespace orvane::skingen {

using PaintFn = std::function<void(Canvas&, const Theme&)>;
using ThemeColour = std::function<Colour(const Theme&)>;

PaintFn iconPicture(Icon icon, ThemeColour colour, double inset = 0);
PaintFn stateDot(Colour colour, Icon icon = Icon::None);        // a disc, optionally with a white icon
PaintFn stars(bool lit, double gap);                            // five stars across the picture
PaintFn menuIcon(Icon icon, Colour tile);                       // a coloured tile with a white icon
PaintFn selectorKnob(double angleDeg);                          // a knob pointing at the angle
PaintFn lamp(bool lit);
PaintFn slimKnob(ThemeColour colour, double radius);            // a slider knob with a grip line
PaintFn listTitle(const char* line1, const char* line2);        // two lines of title text
PaintFn checkBox(bool checked, ThemeColour ground);
PaintFn sliderBack(bool wedge, bool lit);                       // a groove with ticks, or a volume wedge

}  // namespace orvane::skingen
