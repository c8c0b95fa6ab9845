#pragma once
// How much a decoder library may read for the sound it gives. The libraries read through junk
// looking for the next frame (one searches backwards from the end, again and again), and MP3 has
// no checksum, so junk can pass for frames of noise. A stream's reads draw on an allowance of
// slack bytes; sound earns it back, up to the slack again. Once it is spent the reader reports
// an error, and the stream ends after a bounded amount of work, whatever the file's size.

#include <algorithm>
#include <cstdint>

namespace orvane::codec {

// Far more than any real metadata block, tag or damaged stretch inside a stream.
constexpr std::uint64_t kReadSlackBytes = 16u << 20;

class ReadAllowance {
 public:
  explicit ReadAllowance(std::uint64_t slack = kReadSlackBytes) : slack_(slack), left_(slack) {}

  bool spent() const { return left_ == 0; }
  void take(std::uint64_t bytes) { left_ -= std::min(left_, bytes); }
  // Sound given, worth this many bytes of reading.
  void earn(std::uint64_t bytes) { left_ = std::min(slack_, left_ + std::min(bytes, slack_)); }
  // A frame of a checksummed format, or a seek asked for by the listener: the whole slack again.
  void renew() { left_ = slack_; }

 private:
  std::uint64_t slack_;
  std::uint64_t left_;
};

}  // namespace orvane::codec
