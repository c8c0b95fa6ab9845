// Decoding speed of the three library decoders, each over a 10-minute stereo file made by Debian's
// encoders, beside the reference command-line decoder of its format in the same run: how many
// times real time each decodes (the best of three runs; the goal is at least 100x).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "plugins/codecs/common/portable/decode_all.h"
#include "plugins/codecs/flac/portable/flac_decoder.h"
#include "plugins/codecs/mp3/portable/mp3_decoder.h"
#include "plugins/codecs/ogg/portable/vorbis_decoder.h"
#include "plugins/codecs/tests/fixture_support.h"

using namespace orvane::codec;
using namespace orvane::codec::testing;

namespace {

constexpr double kSeconds = 600;

struct Format {
  const char* name;
  const char* extension;
  const char* encode;     // {in} {out}
  const char* reference;  // {in}: decodes to nothing kept
  const char* referenceName;
  std::function<std::unique_ptr<SampleDecoder>(const std::string&)> open;
};

std::string fill(std::string command, const std::string& in, const std::string& out = "") {
  if (auto at = command.find("{in}"); at != std::string::npos) command.replace(at, 4, shellQuoted(in));
  if (auto at = command.find("{out}"); at != std::string::npos) command.replace(at, 5, shellQuoted(out));
  return command;
}

template <typename Pass>
double bestOf(int rounds, Pass pass) {
  double best = 1e300;
  for (int i = 0; i < rounds; ++i) {
    const auto start = std::chrono::steady_clock::now();
    pass();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

// Every frame decoded and summed, nothing kept: what the player's buffers see.
std::uint64_t decodeThrough(SampleDecoder& decoder) {
  std::vector<std::int16_t> block(4096u * decoder.channels());
  std::uint64_t sum = 0;
  while (std::size_t got = decoder.decode(block.data(), 4096)) sum += got + static_cast<std::uint16_t>(block[0]);
  return sum;
}

}  // namespace

int main(int argc, char** argv) {
  for (const char* tool : {"sox", "flac", "lame", "oggenc", "oggdec"}) {
    if (!haveTool(tool)) {
      std::fprintf(stderr, "codec_decode_bench: %s is missing\n", tool);
      return 1;
    }
  }
  benchmark::Initialize(&argc, argv);
  TempDir dir;
  const std::string wav = dir.file("source.wav");
  if (!run("sox -n -r 44100 -c 2 -b 16 " + shellQuoted(wav) +
           " synth 600 sine 100-8000 sine 150-12000 tremolo 3 40 vol 0.5")) {
    std::fprintf(stderr, "codec_decode_bench: sox failed\n");
    return 1;
  }
  const Format formats[] = {
      {"FLAC", ".flac", "flac -s -f -o {out} {in}", "flac -s -d -c {in} >/dev/null", "flac -d",
       [](const std::string& p) { return flac::openFlacDecoder(p); }},
      {"MP3", ".mp3", "lame --quiet -b 192 {in} {out}", "lame --quiet --decode {in} - >/dev/null", "lame --decode",
       [](const std::string& p) { return mp3::openMp3Decoder(p); }},
      {"Ogg Vorbis", ".ogg", "oggenc -Q -q 6 -o {out} {in}", "oggdec -Q -o /dev/null {in}", "oggdec",
       [](const std::string& p) { return ogg::openVorbisDecoder(p); }},
  };
  std::printf("a 10-minute stereo file, 44.1 kHz, decoded to 16-bit PCM (best of 3 runs)\n");
  int below = 0;
  for (const Format& f : formats) {
    const std::string file = dir.file(std::string("track") + f.extension);
    if (!run(fill(f.encode, wav, file))) {
      std::fprintf(stderr, "codec_decode_bench: encoding %s failed\n", f.name);
      return 1;
    }
    std::uint64_t frames = 0;
    const double ours = bestOf(3, [&] {
      auto decoder = f.open(file);
      frames = decoder ? decodeThrough(*decoder) : 0;
    });
    const double reference = bestOf(3, [&] { run(fill(f.reference, file)); });
    const double oursFactor = kSeconds / ours;
    if (frames == 0 || oursFactor < 100) ++below;
    std::printf("%-10s  ours %7.0fx real time (%.2f s)   %-14s %7.0fx real time (%.2f s)\n", f.name, oursFactor, ours,
                f.referenceName, kSeconds / reference, reference);
  }
  std::printf(below == 0 ? "every format decodes at least 100x real time\n"
                         : "%d format(s) below 100x real time\n", below);
  benchmark::Shutdown();
  return 0;
}
