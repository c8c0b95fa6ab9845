// The three DLLs of this family loaded for real and called through their exported entries as
// the suite's programs call them; the about dialog driven with window messages.
#include <windows.h>
#include <mmreg.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "foundation/portable/codec_plugin.h"

namespace {

static_assert(sizeof(CodecWaveFormat) == sizeof(WAVEFORMATEX));
static_assert(offsetof(CodecWaveFormat, extraSize) == offsetof(WAVEFORMATEX, cbSize));

std::string windowsPath(std::string path) {
  for (char& c : path) c = c == '/' ? '\\' : c;
  return path.size() > 1 && path[0] == '\\' ? "Z:" + path : path;
}

class Library {
 public:
  explicit Library(const char* path) : module_(LoadLibraryA(windowsPath(path).c_str())) {}
  ~Library() {
    if (module_) FreeLibrary(module_);
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  explicit operator bool() const { return module_ != nullptr; }
  template <typename F>
  F entry(const char* name) const {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
  }

 private:
  HMODULE module_;
};

class Folder {
 public:
  Folder() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    path_ = std::string(temp) + "orvane-codec-" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(GetTickCount()) + "\\";
    CreateDirectoryA(path_.c_str(), nullptr);
  }
  ~Folder() {
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((path_ + "*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
      do DeleteFileA((path_ + found.cFileName).c_str());
      while (FindNextFileA(find, &found));
      FindClose(find);
    }
    RemoveDirectoryA(path_.c_str());
  }
  std::string file(const std::string& name) const { return path_ + name; }

 private:
  std::string path_;
};

void putLe(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// One second of a 440 Hz tone, 16-bit stereo at 44.1 kHz, with an INFO artist and title.
std::vector<std::uint8_t> toneWav(std::uint32_t frames) {
  std::vector<std::uint8_t> data;
  for (std::uint32_t i = 0; i < frames; ++i) {
    auto s = static_cast<std::int16_t>(10000 * std::sin(i * 2 * 3.14159265 * 440 / 44100));
    putLe(data, static_cast<std::uint16_t>(s), 2);
    putLe(data, static_cast<std::uint16_t>(s), 2);
  }
  std::vector<std::uint8_t> info = {'I', 'N', 'F', 'O'};
  for (auto [id, text] : {std::pair{"IART", "Tallow Bay"}, std::pair{"INAM", "Lanterns"}, std::pair{"ICRD", "2004"},
                          std::pair{"ITRK", "07"}}) {
    std::size_t n = std::strlen(text) + 1;
    info.insert(info.end(), id, id + 4);
    putLe(info, static_cast<std::uint32_t>(n), 4);
    info.insert(info.end(), text, text + n);
    if (n & 1) info.push_back(0);
  }
  std::vector<std::uint8_t> out = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  putLe(out, 16, 4);
  putLe(out, 1, 2);
  putLe(out, 2, 2);
  putLe(out, 44100, 4);
  putLe(out, 44100 * 4, 4);
  putLe(out, 4, 2);
  putLe(out, 16, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  putLe(out, static_cast<std::uint32_t>(data.size()), 4);
  out.insert(out.end(), data.begin(), data.end());
  out.insert(out.end(), {'L', 'I', 'S', 'T'});
  putLe(out, static_cast<std::uint32_t>(info.size()), 4);
  out.insert(out.end(), info.begin(), info.end());
  std::uint32_t riff = static_cast<std::uint32_t>(out.size() - 8);
  std::memcpy(out.data() + 4, &riff, 4);
  return out;
}

// STREAMINFO (44.1 kHz, stereo, 16 bit, 88200 samples), a comment with ARTIST, and padding.
std::vector<std::uint8_t> metadataFlac() {
  std::vector<std::uint8_t> out = {'f', 'L', 'a', 'C', 0x00, 0, 0, 34};
  std::uint8_t info[34] = {0x10, 0x00, 0x10, 0x00, 0, 0, 0, 0, 0, 0, 0x0A, 0xC4, 0x42, 0xF0, 0x00, 0x01, 0x58, 0x88};
  out.insert(out.end(), info, info + 34);
  std::vector<std::uint8_t> comment;
  putLe(comment, 1, 4);
  comment.push_back('v');
  putLe(comment, 1, 4);
  putLe(comment, 13, 4);
  for (char c : std::string("ARTIST=Lumen")) comment.push_back(static_cast<std::uint8_t>(c));
  comment.push_back('!');
  out.insert(out.end(), {0x04, 0, 0, static_cast<std::uint8_t>(comment.size())});
  out.insert(out.end(), comment.begin(), comment.end());
  out.insert(out.end(), {0x81, 0, 2, 0});
  out.insert(out.end(), 512, 0);
  return out;
}

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
  CloseHandle(file);
  return ok;
}

std::vector<std::uint8_t> readFile(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  bytes.resize(GetFileSize(file, nullptr));
  DWORD got = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
  bytes.resize(got);
  CloseHandle(file);
  return bytes;
}

struct PluginCase {
  const char* dll;
  const char* extension;
  const char* name;
};

const PluginCase kPlugins[] = {
    {ORVANE_FLAC_DLL, ".flac", "Orvane FLAC Input"},
    {ORVANE_OGG_DLL, ".ogg", "Orvane Ogg Vorbis Input"},
    {ORVANE_WAV_DLL, ".wav", "Orvane WAV Input"},
};

TEST(TagPlugins, WhatFormatsListsTheFormatThenEndsAndAnswersTheQueries) {
  for (const PluginCase& p : kPlugins) {
    Library library(p.dll);
    ASSERT_TRUE(library) << p.dll;
    auto whatFormats = library.entry<CodecWhatFormats>("WhatFormats");
    ASSERT_NE(whatFormats, nullptr);
    char extension[kCodecExtensionChars] = "x", description[kCodecDescriptionChars] = "x";
    EXPECT_EQ(whatFormats(0, extension, description), 1);
    EXPECT_STREQ(extension, p.extension);
    EXPECT_NE(description[0], '\0');
    EXPECT_EQ(whatFormats(1, extension, description), 0);
    EXPECT_STREQ(extension, "");
    EXPECT_EQ(whatFormats(kCodecQueryLibrary, extension, description), 1);
    EXPECT_STREQ(extension, p.name);
    EXPECT_EQ(whatFormats(kCodecQueryTags, extension, description), 1);
    EXPECT_STREQ(description, "YES");
    for (const char* name : {"GetTrackInfo", "GetIDTagElement", "SetIDTagElement", "GetStringInfo", "ShowAboutOptionsPage"})
      EXPECT_NE(library.entry<void*>(name), nullptr) << p.dll << " " << name;
  }
}

TEST(TagPlugins, WavEntriesReadWriteAndDecode) {
  Library library(ORVANE_WAV_DLL);
  ASSERT_TRUE(library);
  Folder folder;
  std::string path = folder.file("Tallow Bay - Lanterns.wav");
  std::vector<std::uint8_t> original = toneWav(44100);
  ASSERT_TRUE(writeFile(path, original));

  auto getTrackInfo = library.entry<CodecGetTrackInfo>("GetTrackInfo");
  std::int16_t kbps = -1;
  std::uint32_t rate = 1, lengthMs = 1, size = 1, yearAndTrack = 1;
  std::uint8_t channels = 1, preference = 9;
  char artist[kCodecTagChars], title[kCodecTagChars], album[kCodecTagChars] = "x", error[kCodecErrorChars] = "x";
  ASSERT_EQ(getTrackInfo(path.c_str(), &kbps, &rate, &channels, &lengthMs, &size, artist, title, album,
                         &yearAndTrack, &preference, error), 1);
  EXPECT_EQ(kbps, 1411);
  EXPECT_EQ(rate, 44100u);
  EXPECT_EQ(channels, 2);
  EXPECT_EQ(lengthMs, 1000u);
  EXPECT_EQ(size, original.size());
  EXPECT_STREQ(artist, "Tallow Bay");
  EXPECT_STREQ(title, "Lanterns");
  EXPECT_STREQ(album, "");
  EXPECT_EQ(yearAndTrack, 2004u | 7u << 16);
  EXPECT_EQ(preference, 0);
  EXPECT_STREQ(error, "");
  // Null outputs are skipped; a missing file reads as nothing.
  EXPECT_EQ(getTrackInfo(path.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr), 1);
  std::string missing = folder.file(std::string(240, 'm') + ".wav");
  EXPECT_EQ(getTrackInfo(missing.c_str(), &kbps, &rate, &channels, &lengthMs, &size, artist, title, album,
                         &yearAndTrack, &preference, error), 0);
  EXPECT_EQ(rate, 0u);
  EXPECT_NE(error[0], '\0');

  auto getElement = library.entry<CodecGetIDTagElement>("GetIDTagElement");
  auto setElement = library.entry<CodecSetIDTagElement>("SetIDTagElement");
  char name[kCodecElementNameChars], value[kCodecElementValueChars];
  std::vector<std::string> names;
  for (int i = 0; getElement(path.c_str(), i, name, value) == 1; ++i) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"ARTIST", "TITLE", "YEAR", "TRACK"}));
  EXPECT_STREQ(name, "");
  ASSERT_EQ(setElement(path.c_str(), "ALBUM", "Harbour Lights"), 1);
  ASSERT_EQ(setElement(path.c_str(), "TITLE", ""), 1);
  ASSERT_EQ(getElement(path.c_str(), 1, name, value), 1);
  EXPECT_STREQ(name, "ALBUM");
  EXPECT_STREQ(value, "Harbour Lights");
  EXPECT_EQ(setElement(path.c_str(), "Not four letters", "x"), 0);
  // A value longer than "GetIDTagElement" hands back is written whole, not cut.
  std::string longComment = std::string(1500, 'c') + "END";
  ASSERT_EQ(setElement(path.c_str(), "COMMENT", longComment.c_str()), 1);
  std::vector<std::uint8_t> written = readFile(path);
  EXPECT_NE(std::search(written.begin(), written.end(), longComment.begin(), longComment.end()), written.end());
  ASSERT_EQ(setElement(path.c_str(), "COMMENT", ""), 1);
  // A Windows-1252 file name survives the write through a temporary file and the rename.
  std::string accented = folder.file("Caf\xe9 Song.wav");
  ASSERT_TRUE(writeFile(accented, original));
  ASSERT_EQ(setElement(accented.c_str(), "COMMENT", "x"), 1);
  ASSERT_EQ(getElement(accented.c_str(), 4, name, value), 1);
  EXPECT_STREQ(name, "COMMENT");
  EXPECT_EQ(GetFileAttributesA(accented.c_str()) != INVALID_FILE_ATTRIBUTES, true);
  std::vector<std::uint8_t> now = readFile(path);
  EXPECT_TRUE(std::equal(original.begin() + 44, original.begin() + 44 + 44100 * 4, now.begin() + 44));  // samples

  auto getStringInfo = library.entry<CodecGetStringInfo>("GetStringInfo");
  char text[512];
  ASSERT_EQ(getStringInfo(path.c_str(), text, sizeof text), 1);
  EXPECT_NE(std::strstr(text, "Format: RIFF WAVE, PCM\r\nSample Rate: 44100 Hz\r\n"), nullptr) << text;
  char small[8];
  ASSERT_EQ(getStringInfo(path.c_str(), small, sizeof small), 1);
  EXPECT_STREQ(small, "Format:");

  // The decoder, as the Menu's sound thread drives it: 600 ms blocks until the end.
  auto create = library.entry<CodecCreateANewDecoderObject>("CreateANewDecoderObject");
  auto destroy = library.entry<CodecDeleteADecoderObject>("DeleteADecoderObject");
  auto wants = library.entry<CodecOutputWantsABlockOfData>("OutputWantsABlockOfData");
  auto skipTo = library.entry<CodecSkipTo>("SkipTo");
  CodecDecoderInfo info{};
  void* decoder = create(path.c_str(), &info);
  ASSERT_NE(decoder, nullptr);
  EXPECT_EQ(info.error, 0);
  EXPECT_EQ(info.producesWaveData, 1);
  EXPECT_EQ(info.format.formatTag, WAVE_FORMAT_PCM);
  EXPECT_EQ(info.format.blockAlign, 4);
  EXPECT_EQ(info.format.avgBytesPerSec, 44100u * 4);
  EXPECT_EQ(info.lengthMs, 1000u);
  std::vector<std::uint8_t> block(4 * 44100 * 600 / 1000);
  std::vector<std::uint8_t> decoded;
  std::int32_t end = 0;
  for (int guard = 0; !end && guard < 10; ++guard) {
    std::uint32_t n = wants(decoder, block.data(), static_cast<std::uint32_t>(block.size()), &end);
    decoded.insert(decoded.end(), block.begin(), block.begin() + n);
  }
  EXPECT_TRUE(end);
  ASSERT_EQ(decoded.size(), 44100u * 4);
  EXPECT_TRUE(std::equal(decoded.begin(), decoded.end(), original.begin() + 44));
  EXPECT_EQ(skipTo(decoder, 5000), 1);
  EXPECT_EQ(wants(decoder, block.data(), static_cast<std::uint32_t>(block.size()), &end), 0u);
  EXPECT_TRUE(end);
  destroy(decoder);
  destroy(nullptr);

  // An unopenable file gives no decoder and says so.
  decoder = create(missing.c_str(), &info);
  EXPECT_EQ(decoder, nullptr);
  EXPECT_NE(info.error, 0);
}

TEST(TagPlugins, WavDecoderFormatOpensTheWaveOutDevice) {
  if (waveOutGetNumDevs() == 0) GTEST_SKIP() << "no wave-out device";
  Library library(ORVANE_WAV_DLL);
  ASSERT_TRUE(library);
  Folder folder;
  std::string path = folder.file("short.wav");
  ASSERT_TRUE(writeFile(path, toneWav(4410)));
  CodecDecoderInfo info{};
  void* decoder = library.entry<CodecCreateANewDecoderObject>("CreateANewDecoderObject")(path.c_str(), &info);
  ASSERT_NE(decoder, nullptr);
  // The Menu hands the reported format to the wave mapper as it stands.
  WAVEFORMATEX format;
  std::memcpy(&format, &info.format, sizeof format);
  HWAVEOUT device = nullptr;
  MMRESULT opened = waveOutOpen(&device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL);
  if (opened == MMSYSERR_NODRIVER || opened == MMSYSERR_BADDEVICEID) {
    library.entry<CodecDeleteADecoderObject>("DeleteADecoderObject")(decoder);
    GTEST_SKIP() << "no usable wave-out driver";
  }
  ASSERT_EQ(opened, MMSYSERR_NOERROR);
  std::vector<std::uint8_t> block(format.nAvgBytesPerSec / 5);
  std::int32_t end = 0;
  std::uint32_t n = library.entry<CodecOutputWantsABlockOfData>("OutputWantsABlockOfData")(
      decoder, block.data(), static_cast<std::uint32_t>(block.size()), &end);
  EXPECT_EQ(n, 4410u * 4);
  EXPECT_TRUE(end);
  WAVEHDR header{};
  header.lpData = reinterpret_cast<LPSTR>(block.data());
  header.dwBufferLength = n;
  ASSERT_EQ(waveOutPrepareHeader(device, &header, sizeof header), MMSYSERR_NOERROR);
  ASSERT_EQ(waveOutWrite(device, &header, sizeof header), MMSYSERR_NOERROR);
  for (int i = 0; i < 200 && !(header.dwFlags & WHDR_DONE); ++i) Sleep(10);
  EXPECT_TRUE(header.dwFlags & WHDR_DONE);
  waveOutReset(device);
  waveOutUnprepareHeader(device, &header, sizeof header);
  waveOutClose(device);
  library.entry<CodecDeleteADecoderObject>("DeleteADecoderObject")(decoder);
}

TEST(TagPlugins, FlacAndOggEntriesReadAndWrite) {
  Folder folder;
  {
    Library library(ORVANE_FLAC_DLL);
    ASSERT_TRUE(library);
    std::string path = folder.file("a.flac");
    ASSERT_TRUE(writeFile(path, metadataFlac()));
    auto getTrackInfo = library.entry<CodecGetTrackInfo>("GetTrackInfo");
    std::uint32_t rate = 0, lengthMs = 0;
    std::uint8_t channels = 0;
    char artist[kCodecTagChars];
    ASSERT_EQ(getTrackInfo(path.c_str(), nullptr, &rate, &channels, &lengthMs, nullptr, artist, nullptr, nullptr,
                           nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(rate, 44100u);
    EXPECT_EQ(channels, 2);
    EXPECT_EQ(lengthMs, 2000u);
    EXPECT_STREQ(artist, "Lumen!");
    auto size = readFile(path).size();
    ASSERT_EQ(library.entry<CodecSetIDTagElement>("SetIDTagElement")(path.c_str(), "TITLE", "Caf\xe9"), 1);
    EXPECT_EQ(readFile(path).size(), size);  // fitted into the padding
    char name[kCodecElementNameChars], value[kCodecElementValueChars];
    ASSERT_EQ(library.entry<CodecGetIDTagElement>("GetIDTagElement")(path.c_str(), 1, name, value), 1);
    EXPECT_STREQ(name, "TITLE");
    EXPECT_STREQ(value, "Caf\xe9");
  }
  {
    Library library(ORVANE_OGG_DLL);
    ASSERT_TRUE(library);
    std::string path = folder.file("a.ogg");
    ASSERT_TRUE(writeFile(path, readFile(windowsPath(ORVANE_OGG_HEADERS))));
    auto setElement = library.entry<CodecSetIDTagElement>("SetIDTagElement");
    ASSERT_EQ(setElement(path.c_str(), "ARTIST", "Tallow Bay"), 1);
    char name[kCodecElementNameChars], value[kCodecElementValueChars];
    ASSERT_EQ(library.entry<CodecGetIDTagElement>("GetIDTagElement")(path.c_str(), 0, name, value), 1);
    EXPECT_STREQ(name, "ARTIST");
    EXPECT_STREQ(value, "Tallow Bay");
    std::uint32_t rate = 0;
    ASSERT_EQ(library.entry<CodecGetTrackInfo>("GetTrackInfo")(path.c_str(), nullptr, &rate, nullptr, nullptr, nullptr,
                                                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(rate, 8000u);
  }
}

// "GetTrackInfoAndGenre" gives what "GetTrackInfo" gives, and the genre "GetIDTagElement" names,
// cut to the tag width, from one reading.
TEST(TagPlugins, TrackInfoAndGenreComeFromOneEntry) {
  Folder folder;
  const std::vector<std::uint8_t> bases[] = {metadataFlac(), readFile(windowsPath(ORVANE_OGG_HEADERS)), toneWav(441)};
  const std::string longGenre(150, 'g');
  struct GenreCase {
    std::string stored;
    std::string read;
  } genres[] = {{"", ""}, {"Trip Hop", "Trip Hop"}, {longGenre, longGenre.substr(0, kCodecTagChars - 1)}};
  for (std::size_t p = 0; p < std::size(kPlugins); ++p) {
    Library library(kPlugins[p].dll);
    ASSERT_TRUE(library) << kPlugins[p].dll;
    auto together = library.entry<CodecGetTrackInfoAndGenre>("GetTrackInfoAndGenre");
    auto getTrackInfo = library.entry<CodecGetTrackInfo>("GetTrackInfo");
    ASSERT_NE(together, nullptr) << kPlugins[p].dll;
    for (const GenreCase& c : genres) {
      SCOPED_TRACE(std::string(kPlugins[p].extension) + " genre of " + std::to_string(c.stored.size()));
      const std::string path = folder.file(std::string("genre") + kPlugins[p].extension);
      ASSERT_TRUE(writeFile(path, bases[p]));
      auto setElement = library.entry<CodecSetIDTagElement>("SetIDTagElement");
      ASSERT_EQ(setElement(path.c_str(), "ARTIST", "Tallow Bay"), 1);
      if (!c.stored.empty()) ASSERT_EQ(setElement(path.c_str(), "GENRE", c.stored.c_str()), 1);

      std::uint32_t rate = 0, lengthMs = 0, rate2 = 0, lengthMs2 = 0;
      char artist[kCodecTagChars] = "x", artist2[kCodecTagChars] = "y", genre[kCodecTagChars] = "old";
      ASSERT_EQ(getTrackInfo(path.c_str(), nullptr, &rate, nullptr, &lengthMs, nullptr, artist, nullptr, nullptr,
                             nullptr, nullptr, nullptr), 1);
      ASSERT_EQ(together(path.c_str(), nullptr, &rate2, nullptr, &lengthMs2, nullptr, artist2, nullptr, nullptr,
                         nullptr, nullptr, nullptr, genre), 1);
      EXPECT_EQ(rate2, rate);
      EXPECT_EQ(lengthMs2, lengthMs);
      EXPECT_STREQ(artist2, artist);
      EXPECT_STREQ(artist2, "Tallow Bay");
      EXPECT_EQ(std::string(genre), c.read);
    }
    // A file it cannot read: the genre is empty and the result is that of "GetTrackInfo".
    char genre[kCodecTagChars] = "old";
    EXPECT_EQ(together(folder.file("missing.x").c_str(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr, genre), 0);
    EXPECT_STREQ(genre, "");
  }
}

TEST(TagPlugins, AboutDialogShowsTheLibraryAndClosesOnOk) {
  for (const PluginCase& p : kPlugins) {
    Library library(p.dll);
    ASSERT_TRUE(library);
    auto show = library.entry<CodecShowAboutOptionsPage>("ShowAboutOptionsPage");
    std::thread shower([show] { show(); });
    std::string caption = std::string("About ") + p.name;
    HWND dialog = nullptr;
    // The dialog is found while it is still being made; it counts once it shows.
    for (int i = 0; i < 200 && !(dialog && IsWindowVisible(dialog)); ++i) {
      dialog = FindWindowA(nullptr, caption.c_str());
      Sleep(25);
    }
    ASSERT_NE(dialog, nullptr) << caption;
    EXPECT_TRUE(IsWindowVisible(dialog));
    char text[1024] = {};
    GetDlgItemTextA(dialog, 100, text, sizeof text);
    EXPECT_NE(std::strstr(text, p.name), nullptr);
    EXPECT_NE(std::strstr(text, p.extension), nullptr) << text;
    char button[16] = {};
    GetDlgItemTextA(dialog, IDOK, button, sizeof button);
    EXPECT_STREQ(button, "OK");
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    shower.join();
    EXPECT_FALSE(IsWindow(dialog));
  }
}

}  // namespace
