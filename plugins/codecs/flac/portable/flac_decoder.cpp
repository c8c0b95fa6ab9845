#include "plugins/codecs/flac/portable/flac_decoder.h"

#include <FLAC/stream_decoder.h>

#include <algorithm>
#include <array>
#include <vector>

#include "plugins/codecs/common/portable/read_allowance.h"
#include "plugins/codecs/flac/portable/flac_file.h"

namespace orvane::codec::flac {
namespace {

using Role = ChannelRole;
// The channel orders of FLAC for three to eight channels.
constexpr std::array<std::array<Role, 8>, 6> kRoles{{
    {Role::kLeft, Role::kRight, Role::kCentre},
    {Role::kLeft, Role::kRight, Role::kRearLeft, Role::kRearRight},
    {Role::kLeft, Role::kRight, Role::kCentre, Role::kRearLeft, Role::kRearRight},
    {Role::kLeft, Role::kRight, Role::kCentre, Role::kLfe, Role::kRearLeft, Role::kRearRight},
    {Role::kLeft, Role::kRight, Role::kCentre, Role::kLfe, Role::kRearCentre, Role::kRearLeft, Role::kRearRight},
    {Role::kLeft, Role::kRight, Role::kCentre, Role::kLfe, Role::kRearLeft, Role::kRearRight, Role::kRearLeft,
     Role::kRearRight},
}};

class FlacDecoder final : public SampleDecoder {
 public:
  ~FlacDecoder() override {
    if (decoder_ != nullptr) FLAC__stream_decoder_delete(decoder_);
  }

  bool open(std::unique_ptr<ByteSource> source) {
    FlacFile file;
    if (!readFlac(*source, file)) return false;
    begin_ = file.magicOffset;
    source_ = std::move(source);
    decoder_ = FLAC__stream_decoder_new();
    if (decoder_ == nullptr) return false;
    FLAC__stream_decoder_set_md5_checking(decoder_, false);
    if (FLAC__stream_decoder_init_stream(decoder_, onRead, onSeek, onTell, onLength, onEof, onWrite, onMetadata,
                                         onError, this) != FLAC__STREAM_DECODER_INIT_STATUS_OK) {
      return false;
    }
    if (!FLAC__stream_decoder_process_until_end_of_metadata(decoder_)) return false;
    // A stream whose STREAMINFO says nothing usable is taken by its first frame instead.
    if (sampleRate_ == 0 || channels_ == 0) {
      if (!fill() || sampleRate_ == 0 || channels_ == 0) return false;
    }
    return true;
  }

  std::size_t decode(std::int16_t* out, std::size_t maxFrames) override {
    if (pendingAt_ >= pending_.size() && !fill()) return 0;
    const std::size_t frames = std::min(maxFrames, (pending_.size() - pendingAt_) / channels_);
    std::copy_n(pending_.begin() + static_cast<std::ptrdiff_t>(pendingAt_), frames * channels_, out);
    pendingAt_ += frames * channels_;
    return frames;
  }

  bool seek(std::uint64_t frame) override {
    pending_.clear();
    pendingAt_ = 0;
    ended_ = false;
    allowance_.renew();
    if (FLAC__stream_decoder_seek_absolute(decoder_, frame)) return true;
    // A failed seek leaves the library in an error state that only a flush ends.
    if (FLAC__stream_decoder_get_state(decoder_) == FLAC__STREAM_DECODER_SEEK_ERROR) {
      FLAC__stream_decoder_flush(decoder_);
    }
    return false;
  }

 private:
  // Decodes until a frame is pending; false at the end of the stream.
  bool fill() {
    pending_.clear();
    pendingAt_ = 0;
    while (!ended_ && pending_.empty()) {
      const FLAC__StreamDecoderState state = FLAC__stream_decoder_get_state(decoder_);
      if (state == FLAC__STREAM_DECODER_END_OF_STREAM || state == FLAC__STREAM_DECODER_ABORTED ||
          state == FLAC__STREAM_DECODER_MEMORY_ALLOCATION_ERROR || state == FLAC__STREAM_DECODER_OGG_ERROR) {
        ended_ = true;
        break;
      }
      if (!FLAC__stream_decoder_process_single(decoder_)) {
        // A lost or damaged frame: go on from where the library is, unless it is stuck.
        if (FLAC__stream_decoder_get_state(decoder_) == FLAC__STREAM_DECODER_SEEK_ERROR) {
          FLAC__stream_decoder_flush(decoder_);
        } else {
          ended_ = true;
        }
      }
      if (allowance_.spent()) ended_ = true;
    }
    return !pending_.empty();
  }

  void takeFrame(const FLAC__Frame* frame, const FLAC__int32* const buffer[]) {
    const unsigned channels = frame->header.channels;
    const unsigned bits = frame->header.bits_per_sample;
    const unsigned blocksize = frame->header.blocksize;
    if (channels == 0 || bits == 0 || bits > 32) return;
    if (channels_ == 0) {
      channels_ = channels == 1 ? 1 : 2;
      sampleRate_ = frame->header.sample_rate;
    }
    allowance_.renew();  // frames carry a checksum: junk never gets here
    pending_.resize(std::size_t{blocksize} * channels_);
    std::int32_t mix[8];
    for (unsigned i = 0; i < blocksize; ++i) {
      std::int32_t left, right;
      if (channels <= 2) {
        left = buffer[0][i];
        right = buffer[channels - 1][i];
      } else {
        for (unsigned c = 0; c < channels && c < 8; ++c) mix[c] = buffer[c][i];
        mixDownToStereo({mix, std::min(channels, 8u)}, kRoles[std::min(channels, 8u) - 3], left, right);
      }
      if (channels_ == 1) {
        // A mono stream whose frame claims more channels keeps their mean.
        pending_[i] = sampleTo16(static_cast<std::int32_t>((std::int64_t{left} + right) / 2), bits);
      } else {
        pending_[2 * i] = sampleTo16(left, bits);
        pending_[2 * i + 1] = sampleTo16(right, bits);
      }
    }
  }

  static FLAC__StreamDecoderReadStatus onRead(const FLAC__StreamDecoder*, FLAC__byte buffer[], size_t* bytes,
                                              void* self) {
    auto* d = static_cast<FlacDecoder*>(self);
    if (d->allowance_.spent()) return FLAC__STREAM_DECODER_READ_STATUS_ABORT;
    const std::size_t got = d->source_->readAt(d->begin_ + d->position_, buffer, *bytes);
    d->position_ += got;
    d->allowance_.take(got);
    *bytes = got;
    return got == 0 ? FLAC__STREAM_DECODER_READ_STATUS_END_OF_STREAM : FLAC__STREAM_DECODER_READ_STATUS_CONTINUE;
  }
  static FLAC__StreamDecoderSeekStatus onSeek(const FLAC__StreamDecoder*, FLAC__uint64 offset, void* self) {
    auto* d = static_cast<FlacDecoder*>(self);
    if (offset > d->source_->size() - d->begin_) return FLAC__STREAM_DECODER_SEEK_STATUS_ERROR;
    d->position_ = offset;
    return FLAC__STREAM_DECODER_SEEK_STATUS_OK;
  }
  static FLAC__StreamDecoderTellStatus onTell(const FLAC__StreamDecoder*, FLAC__uint64* offset, void* self) {
    *offset = static_cast<FlacDecoder*>(self)->position_;
    return FLAC__STREAM_DECODER_TELL_STATUS_OK;
  }
  static FLAC__StreamDecoderLengthStatus onLength(const FLAC__StreamDecoder*, FLAC__uint64* length, void* self) {
    auto* d = static_cast<FlacDecoder*>(self);
    *length = d->source_->size() - d->begin_;
    return FLAC__STREAM_DECODER_LENGTH_STATUS_OK;
  }
  static FLAC__bool onEof(const FLAC__StreamDecoder*, void* self) {
    auto* d = static_cast<FlacDecoder*>(self);
    return d->begin_ + d->position_ >= d->source_->size();
  }
  static FLAC__StreamDecoderWriteStatus onWrite(const FLAC__StreamDecoder*, const FLAC__Frame* frame,
                                                const FLAC__int32* const buffer[], void* self) {
    static_cast<FlacDecoder*>(self)->takeFrame(frame, buffer);
    return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
  }
  static void onMetadata(const FLAC__StreamDecoder*, const FLAC__StreamMetadata* metadata, void* self) {
    if (metadata->type != FLAC__METADATA_TYPE_STREAMINFO) return;
    auto* d = static_cast<FlacDecoder*>(self);
    const auto& info = metadata->data.stream_info;
    if (info.channels == 0 || info.sample_rate == 0) return;
    d->channels_ = info.channels == 1 ? 1 : 2;
    d->sampleRate_ = info.sample_rate;
    d->lengthFrames_ = info.total_samples;
  }
  // Damage is reported here and skipped by the library, which looks for the next frame.
  static void onError(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void*) {}

  std::unique_ptr<ByteSource> source_;
  std::uint64_t begin_ = 0;
  std::uint64_t position_ = 0;  // from begin_
  ReadAllowance allowance_;
  FLAC__StreamDecoder* decoder_ = nullptr;
  std::vector<std::int16_t> pending_;
  std::size_t pendingAt_ = 0;
  bool ended_ = false;
};

}  // namespace

std::unique_ptr<SampleDecoder> openFlacDecoder(std::unique_ptr<ByteSource> source) {
  return openDecoder<FlacDecoder>(std::move(source));
}

std::unique_ptr<SampleDecoder> openFlacDecoder(const std::string& path) { return openFlacDecoder(openFileSource(path)); }

}  // namespace orvane::codec::flac
