#include "foundation/replacing_file.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "foundation/portable/text.h"

namespace orvane {

ReplacingFile::ReplacingFile(const char* target) {
  copyBounded(target_, target ? target : "");
  std::string folder = target_;
  std::size_t slash = folder.rfind('\\');
  folder = slash == std::string::npos ? std::string(".") : folder.substr(0, slash + 1);
  char temp[MAX_PATH] = {};
  if (::GetTempFileNameA(folder.c_str(), "ovs", 0, temp) == 0) return;
  copyBounded(temp_, temp);
  file_.open(temp_, File::kWrite, File::kCreateAlways, false, false);
}

ReplacingFile::~ReplacingFile() {
  file_.close();
  if (!committed_ && temp_[0] != '\0') ::DeleteFileA(temp_);
}

bool ReplacingFile::write(const void* data, std::size_t count) {
  if (!file_.isOpen()) failed_ = true;
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  for (std::size_t done = 0; !failed_ && done < count;) {
    auto piece = static_cast<std::uint32_t>(std::min<std::size_t>(count - done, 1u << 24));
    failed_ = !file_.write(bytes + done, piece);
    done += piece;
  }
  return !failed_;
}

bool ReplacingFile::commit() {
  if (!file_.isOpen() || failed_ || !file_.flush()) return false;
  file_.close();
  committed_ = ::MoveFileExA(temp_, target_, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  return committed_;
}

}  // namespace orvane
