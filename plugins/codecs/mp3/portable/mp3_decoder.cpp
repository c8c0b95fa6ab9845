#include "plugins/codecs/mp3/portable/mp3_decoder.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>

#include "plugins/codecs/common/portable/read_allowance.h"
#include "plugins/codecs/mp3/portable/mp3_file.h"

namespace orvane::codec::mp3 {
namespace {

// How far the library may search for the next frame after a damaged one: far enough for any
// tag or junk found between frames, short enough that a file of junk ends soon.
constexpr long kResyncLimitBytes = 256 * 1024;
// Errors in a row after which a stream is given up.
constexpr int kErrorsInARow = 64;  // reads without a frame
// What a second of sound earns of reading: over twice the highest bit rate of MPEG audio
// (448 kbit/s). Junk that passes for frames reads far more per second of noise.
constexpr std::uint64_t kBytesPerSecond = 128 * 1024;

// The bytes between the leading and the trailing tags, as the library's reader.
struct AudioWindow {
  std::unique_ptr<ByteSource> source;
  std::uint64_t begin = 0;
  std::uint64_t end = 0;
  std::uint64_t position = 0;  // from begin
  ReadAllowance allowance;
  bool counting = true;  // a seek reads as far as it must, within the file
};

mpg123_ssize_t readWindow(void* handle, void* buffer, size_t bytes) {
  auto* w = static_cast<AudioWindow*>(handle);
  const std::uint64_t size = w->end - w->begin;
  if (w->position >= size || (w->counting && w->allowance.spent())) return 0;
  const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(bytes, size - w->position));
  const std::size_t got = w->source->readAt(w->begin + w->position, buffer, count);
  w->position += got;
  if (w->counting) w->allowance.take(got);
  return static_cast<mpg123_ssize_t>(got);
}

off_t seekWindow(void* handle, off_t offset, int whence) {
  auto* w = static_cast<AudioWindow*>(handle);
  const std::int64_t size = static_cast<std::int64_t>(w->end - w->begin);
  std::int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<std::int64_t>(w->position) : size;
  const std::int64_t target = base + static_cast<std::int64_t>(offset);
  if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return -1;
  if (target < 0 || target > size) return -1;
  w->position = static_cast<std::uint64_t>(target);
  return static_cast<off_t>(target);
}

class Mp3Decoder final : public SampleDecoder {
 public:
  ~Mp3Decoder() override {
    if (handle_ != nullptr) {
      mpg123_close(handle_);
      mpg123_delete(handle_);
    }
  }

  bool open(std::unique_ptr<ByteSource> source) {
    Mp3File file = readMp3(*source);
    if (!file.info.recognised || !file.layout.firstFrame) return false;
    window_.begin = file.layout.frontEnd;
    window_.end = std::max(file.layout.audioEnd, window_.begin);
    window_.source = std::move(source);

    int error = MPG123_OK;
    handle_ = mpg123_new(nullptr, &error);
    if (handle_ == nullptr) return false;
    mpg123_param(handle_, MPG123_RESYNC_LIMIT, kResyncLimitBytes, 0);
    if (mpg123_replace_reader_handle(handle_, readWindow, seekWindow, nullptr) != MPG123_OK) return false;

    // A first look gives the stream's rate and channels; the output is then held to them: other
    // channel counts are mixed or doubled, and a damaged frame that claims another rate is dropped.
    long rate = 0;
    int channels = 0, encoding = 0;
    if (!start(MPG123_QUIET | MPG123_GAPLESS) ||
        mpg123_getformat(handle_, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 || channels <= 0) {
      return false;
    }
    mpg123_close(handle_);
    window_.position = 0;
    mpg123_format_none(handle_);
    const int layout = channels == 1 ? MPG123_MONO : MPG123_STEREO;
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i) mpg123_format(handle_, rates[i], layout, MPG123_ENC_SIGNED_16);
    if (!start(MPG123_QUIET | MPG123_GAPLESS | (channels == 1 ? MPG123_MONO_MIX : MPG123_FORCE_STEREO))) {
      return false;
    }
    if (mpg123_getformat(handle_, &rate, &channels, &encoding) != MPG123_OK || encoding != MPG123_ENC_SIGNED_16 ||
        (channels != 1 && channels != 2)) {
      return false;
    }
    sampleRate_ = static_cast<std::uint32_t>(rate);
    channels_ = static_cast<std::uint16_t>(channels);
    const off_t length = mpg123_length(handle_);
    lengthFrames_ = length > 0 ? static_cast<std::uint64_t>(length) : 0;
    return true;
  }

  std::size_t decode(std::int16_t* out, std::size_t maxFrames) override {
    const std::size_t frameBytes = 2u * channels_;
    while (!ended_) {
      size_t done = 0;
      const int result = mpg123_read(handle_, reinterpret_cast<unsigned char*>(out), maxFrames * frameBytes, &done);
      if (result == MPG123_NEW_FORMAT) {
        long rate = 0;
        int channels = 0, encoding = 0;
        mpg123_getformat(handle_, &rate, &channels, &encoding);
        foreignRate_ = rate != static_cast<long>(sampleRate_);
      }
      if (done >= frameBytes && !foreignRate_) {
        errors_ = 0;
        const std::size_t frames = done / frameBytes;
        window_.allowance.earn(frames * kBytesPerSecond / sampleRate_);
        return frames;
      }
      // A read without a frame (a new format, a damaged frame) counts towards giving up.
      if (result == MPG123_DONE || ++errors_ >= kErrorsInARow) ended_ = true;
    }
    return 0;
  }

  bool seek(std::uint64_t frame) override {
    ended_ = false;
    foreignRate_ = false;
    errors_ = 0;
    window_.counting = false;
    const bool sought = mpg123_seek(handle_, static_cast<off_t>(frame), SEEK_SET) >= 0;
    window_.counting = true;
    window_.allowance.renew();
    return sought;
  }

 private:
  bool start(long flags) {
    if (mpg123_param(handle_, MPG123_FLAGS, flags, 0) != MPG123_OK) return false;
    return mpg123_open_handle(handle_, &window_) == MPG123_OK;
  }

  AudioWindow window_;
  mpg123_handle* handle_ = nullptr;
  bool ended_ = false;
  bool foreignRate_ = false;  // frames of another rate than the stream's: damage, dropped
  int errors_ = 0;
};

}  // namespace

std::unique_ptr<SampleDecoder> openMp3Decoder(std::unique_ptr<ByteSource> source) {
  return openDecoder<Mp3Decoder>(std::move(source));
}

std::unique_ptr<SampleDecoder> openMp3Decoder(const std::string& path) { return openMp3Decoder(openFileSource(path)); }

}  // namespace orvane::codec::mp3
