#include "plugins/codecs/ogg/portable/vorbis_decoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>

#include "plugins/codecs/common/portable/read_allowance.h"

namespace orvane::codec::ogg {
namespace {

// Reads without a sample (holes, broken links) after which a stream is given up.
constexpr int kReadsWithoutSamples = 64;

using Role = ChannelRole;
// The channel orders of Vorbis for three to eight channels.
constexpr std::array<std::array<Role, 8>, 6> kRoles{{
    {Role::kLeft, Role::kCentre, Role::kRight},
    {Role::kLeft, Role::kRight, Role::kRearLeft, Role::kRearRight},
    {Role::kLeft, Role::kCentre, Role::kRight, Role::kRearLeft, Role::kRearRight},
    {Role::kLeft, Role::kCentre, Role::kRight, Role::kRearLeft, Role::kRearRight, Role::kLfe},
    {Role::kLeft, Role::kCentre, Role::kRight, Role::kRearLeft, Role::kRearRight, Role::kRearCentre, Role::kLfe},
    {Role::kLeft, Role::kCentre, Role::kRight, Role::kRearLeft, Role::kRearRight, Role::kRearLeft, Role::kRearRight,
     Role::kLfe},
}};

// As the library's own 16-bit output: scaled by 32768, rounded to nearest, clipped.
std::int32_t to16(float sample) {
  const long v = std::lrintf(sample * 32768.0f);
  return static_cast<std::int32_t>(std::clamp<long>(v, -32768, 32767));
}

struct Reader {
  std::unique_ptr<ByteSource> source;
  std::uint64_t position = 0;
  ReadAllowance allowance;
};

size_t onRead(void* buffer, size_t size, size_t count, void* handle) {
  auto* r = static_cast<Reader*>(handle);
  if (size == 0) return 0;
  if (r->allowance.spent()) {
    errno = EIO;  // a read error to the library, not an end it would look behind
    return 0;
  }
  const std::size_t got = r->source->readAt(r->position, buffer, size * count);
  r->position += got;
  r->allowance.take(got);
  return got / size;
}

int onSeek(void* handle, ogg_int64_t offset, int whence) {
  auto* r = static_cast<Reader*>(handle);
  const std::int64_t size = static_cast<std::int64_t>(r->source->size());
  const std::int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<std::int64_t>(r->position) : size;
  if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return -1;
  const std::int64_t target = base + offset;
  if (target < 0 || target > size) return -1;
  r->position = static_cast<std::uint64_t>(target);
  return 0;
}

long onTell(void* handle) { return static_cast<long>(static_cast<Reader*>(handle)->position); }

class VorbisDecoder final : public SampleDecoder {
 public:
  ~VorbisDecoder() override {
    if (open_) ov_clear(&file_);
  }

  bool open(std::unique_ptr<ByteSource> source) {
    reader_.source = std::move(source);
    const ov_callbacks callbacks{onRead, onSeek, nullptr, onTell};
    if (ov_open_callbacks(&reader_, &file_, nullptr, 0, callbacks) != 0) return false;
    open_ = true;
    const vorbis_info* info = ov_info(&file_, -1);
    if (info == nullptr || info->channels <= 0 || info->rate <= 0) return false;
    sampleRate_ = static_cast<std::uint32_t>(info->rate);
    channels_ = info->channels == 1 ? 1 : 2;
    const ogg_int64_t total = ov_pcm_total(&file_, -1);
    lengthFrames_ = total > 0 ? static_cast<std::uint64_t>(total) : 0;
    return true;
  }

  std::size_t decode(std::int16_t* out, std::size_t maxFrames) override {
    for (int tries = 0; !ended_ && tries < kReadsWithoutSamples; ++tries) {
      float** pcm = nullptr;
      int link = 0;
      const long frames = ov_read_float(&file_, &pcm, static_cast<int>(std::min<std::size_t>(maxFrames, 4096)), &link);
      if (frames == 0) ended_ = true;
      if (frames <= 0) continue;  // a hole or a broken link: the library goes on after it
      const vorbis_info* info = ov_info(&file_, link);
      const int channels = info != nullptr ? info->channels : 0;
      if (channels <= 0) continue;
      reader_.allowance.renew();  // pages carry a checksum: junk never gets here
      for (long i = 0; i < frames; ++i) put(pcm, channels, i, out + i * channels_);
      return static_cast<std::size_t>(frames);
    }
    ended_ = true;
    return 0;
  }

  bool seek(std::uint64_t frame) override {
    ended_ = false;
    reader_.allowance.renew();
    return ov_pcm_seek(&file_, static_cast<ogg_int64_t>(frame)) == 0;
  }

 private:
  void put(float** pcm, int channels, long i, std::int16_t* out) const {
    std::int32_t left, right;
    if (channels <= 2) {
      left = to16(pcm[0][i]);
      right = to16(pcm[channels - 1][i]);
    } else {
      std::int32_t mix[8];
      const int n = std::min(channels, 8);
      for (int c = 0; c < n; ++c) mix[c] = to16(pcm[c][i]);
      mixDownToStereo({mix, static_cast<std::size_t>(n)}, kRoles[static_cast<std::size_t>(n - 3)], left, right);
    }
    if (channels_ == 1) {
      out[0] = static_cast<std::int16_t>((left + right) / 2);
    } else {
      out[0] = static_cast<std::int16_t>(left);
      out[1] = static_cast<std::int16_t>(right);
    }
  }

  Reader reader_;
  OggVorbis_File file_{};
  bool open_ = false;
  bool ended_ = false;
};

}  // namespace

std::unique_ptr<SampleDecoder> openVorbisDecoder(std::unique_ptr<ByteSource> source) {
  return openDecoder<VorbisDecoder>(std::move(source));
}

std::unique_ptr<SampleDecoder> openVorbisDecoder(const std::string& path) { return openVorbisDecoder(openFileSource(path)); }

}  // namespace orvane::codec::ogg
