#include "plugins/codecs/common/portable/file_tag_writer.h"

namespace orvane::codec {

bool setElementOfFile(const std::string& path, const TagWriteFormat& format, std::string* error) {
  FileSource source(path);
  if (!source.isOpen()) {
    if (error) *error = "The file could not be opened";
    return false;
  }
  std::optional<ElementChange> change = format.readAndSet(source);
  if (!change) {
    if (error) *error = format.notThisFormat;
    return false;
  }
  if (auto settled = settledWithoutWriting(*change, format.badName, error)) return *settled;
  TagWritePlan plan;
  if (!format.plan(source, plan)) {
    if (error) *error = format.cannotPlan;
    return false;
  }
  if (plan.patchOffset) {
    source.close();
    return patchFile(path, *plan.patchOffset, plan.store, error);
  }
  return rewriteFile(source, path, plan.pieces, error);
}

}  // namespace orvane::codec
