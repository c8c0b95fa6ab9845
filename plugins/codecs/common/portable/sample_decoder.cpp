#include "plugins/codecs/common/portable/sample_decoder.h"

namespace orvane::codec {

void mixDownToStereo(std::span<const std::int32_t> frame, std::span<const ChannelRole> roles, std::int32_t& left,
                     std::int32_t& right) {
  // Weights in 1/1000: 1.0 for the fronts, 0.707 for the centre and the surrounds.
  std::int64_t l = 0, r = 0, lw = 0, rw = 0;
  for (std::size_t i = 0; i < frame.size() && i < roles.size(); ++i) {
    const std::int64_t s = frame[i];
    switch (roles[i]) {
      case ChannelRole::kLeft: l += 1000 * s; lw += 1000; break;
      case ChannelRole::kRight: r += 1000 * s; rw += 1000; break;
      case ChannelRole::kCentre:
      case ChannelRole::kRearCentre: l += 707 * s; r += 707 * s; lw += 707; rw += 707; break;
      case ChannelRole::kRearLeft: l += 707 * s; lw += 707; break;
      case ChannelRole::kRearRight: r += 707 * s; rw += 707; break;
      case ChannelRole::kLfe: break;
    }
  }
  left = lw != 0 ? static_cast<std::int32_t>(l / lw) : 0;
  right = rw != 0 ? static_cast<std::int32_t>(r / rw) : 0;
}

std::unique_ptr<ByteSource> openFileSource(const std::string& path) {
  auto source = std::make_unique<FileSource>(path);
  if (!source->isOpen()) return nullptr;
  return source;
}

}  // namespace orvane::codec
