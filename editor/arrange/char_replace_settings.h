#pragma once
// The character replacement key of file naming, read from the settings store.

#include "editor/arrange/portable/pattern_expansion.h"

namespace orvane::arrange {

// Every text value under "Software\kelmora\orvane\DiscRip\CharReplace": its name is the text
// to replace, its data the replacement. Values of other types and the unnamed value are skipped.
CharReplacements readCharReplacements();

}  // namespace orvane::arrange
