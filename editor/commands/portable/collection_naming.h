#pragma once
// Names chosen in the collection file dialogs.

#include <string>
#include <string_view>

namespace orvane {

// A name without an extension gets ".mcc"; one with any extension is kept.
std::string withCollectionExtension(std::string_view path);

}  // namespace orvane
