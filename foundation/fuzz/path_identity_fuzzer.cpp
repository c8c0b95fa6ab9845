// pathIdentity on any bytes: it ends, and applying it again changes nothing.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/portable/path_identity.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path(reinterpret_cast<const char*>(data), size);
  const std::string identity = orvane::pathIdentity(path);
  if (orvane::pathIdentity(identity) != identity) std::abort();
  return 0;
}
