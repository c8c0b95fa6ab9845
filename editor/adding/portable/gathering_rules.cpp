#include "editor/adding/portable/gathering_rules.h"

#include "foundation/portable/text.h"

namespace orvane {

bool isRecyclerFolderName(std::string_view name) { return equalsNoCase(name, "recycler"); }

bool isDotEntry(std::string_view name) { return name == "." || name == ".."; }

}  // namespace orvane
