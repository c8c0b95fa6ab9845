// "mp3.dll": the codec plug-in entries over the portable MPEG reader and writer. Decoding is not
// offered: the decoder reports that it produces no wave data and keeps time on a clock.
#include <windows.h>

#include <cstring>
#include <new>
#include <string>

#include "plugins/codecs/codec_plugin.h"
#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/common/portable/silent_clock.h"
#include "plugins/codecs/common/portable/technical_info.h"
#include "plugins/codecs/mp3/portable/mp3_file.h"

using namespace orvane::codec;

namespace {

HINSTANCE gModule = nullptr;

struct Format {
  const char* extension;
  const char* description;
};
constexpr Format kFormats[] = {
    {".mp3", "MPEG Audio Layer III (MP3)"},
    {".mp2", "MPEG Audio Layer II (MP2)"},
};
constexpr const char* kLibraryName = "Orvane MPEG Audio";
constexpr const char* kLibraryDescription = "Reads MPEG 1, 2 and 2.5 audio files and their ID3v1, ID3v2 and APE tags";

bool readFile(const char* path, mp3::Mp3File& file) {
  if (path == nullptr) return false;
  FileSource source(path);
  if (!source.isOpen()) return false;
  file = mp3::readMp3(source);
  return true;
}

struct Decoder {
  SilentClock clock;
};

std::uint64_t nowMs() { return GetTickCount64(); }

INT_PTR CALLBACK aboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, LOWORD(wParam));
      return TRUE;
    case WM_CLOSE:
      EndDialog(dialog, IDCANCEL);
      return TRUE;
  }
  return FALSE;
}

// A dialog template built in memory, so the DLL needs no resource script.
class DialogTemplate {
 public:
  void header(const char* caption, short cx, short cy, int items) {
    align(4);
    DLGTEMPLATE t{};
    t.style = DS_MODALFRAME | DS_CENTER | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.cdit = static_cast<WORD>(items);
    t.cx = cx;
    t.cy = cy;
    put(&t, sizeof t);
    word(0);  // no menu
    word(0);  // standard class
    text(caption);
    word(8);
    text("MS Sans Serif");
  }
  void item(const char* caption, WORD id, WORD atom, DWORD style, short x, short y, short cx, short cy) {
    align(4);
    DLGITEMTEMPLATE it{};
    it.style = style | WS_CHILD | WS_VISIBLE;
    it.x = x;
    it.y = y;
    it.cx = cx;
    it.cy = cy;
    it.id = id;
    put(&it, sizeof it);
    word(0xFFFF);
    word(atom);
    text(caption);
    word(0);
  }
  const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(bytes_.data()); }

 private:
  void put(const void* p, std::size_t n) { bytes_.append(static_cast<const char*>(p), n); }
  void word(WORD w) { put(&w, sizeof w); }
  void align(std::size_t to) {
    while (bytes_.size() % to) bytes_.push_back('\0');
  }
  void text(const char* s) {
    for (; *s; ++s) word(static_cast<unsigned char>(*s));
    word(0);
  }
  std::string bytes_;
};

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) gModule = instance;
  return TRUE;
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL WhatFormats(int index, char* extension, char* description) {
  copyText(extension, kCodecExtensionChars, "");
  copyText(description, kCodecDescriptionChars, "");
  if (index == kCodecQueryLibrary) {
    copyText(extension, kCodecExtensionChars, kLibraryName);
    copyText(description, kCodecDescriptionChars, kLibraryDescription);
    return 1;
  }
  if (index == kCodecQueryTags) {
    copyText(description, kCodecDescriptionChars, "YES");
    return 1;
  }
  if (index < 0 || index >= static_cast<int>(std::size(kFormats))) return 0;
  copyText(extension, kCodecExtensionChars, kFormats[index].extension);
  copyText(description, kCodecDescriptionChars, kFormats[index].description);
  return 1;
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL GetTrackInfo(const char* path, int16_t* bitrateKbps, uint32_t* sampleRate,
                                                       uint8_t* channels, uint32_t* lengthMs, uint32_t* fileSize,
                                                       char* artist, char* title, char* album,
                                                       uint32_t* yearAndTrack, uint8_t* preference,
                                                       char* errorText) {
  TrackInfoOutputs out{bitrateKbps, sampleRate, channels, lengthMs, fileSize, artist,
                       title,       album,      yearAndTrack, preference, errorText};
  clearTrackInfo(out);
  try {
    mp3::Mp3File file;
    if (!readFile(path, file)) {
      copyText(errorText, kCodecErrorChars, "The file could not be opened");
      return 0;
    }
    writeTrackInfo(out, file.info, file.tags);
    return file.info.recognised ? 1 : 0;
  } catch (...) {  // nothing crosses the plug-in boundary
    copyText(errorText, kCodecErrorChars, "Out of memory");
    return 0;
  }
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL GetIDTagElement(const char* path, int index, char* name, char* value) {
  copyText(name, kCodecElementNameChars, "");
  copyText(value, kCodecElementValueChars, "");
  try {
    mp3::Mp3File file;
    if (index < 0 || !readFile(path, file)) return 0;
    const auto& items = file.tags.items();
    if (static_cast<std::size_t>(index) >= items.size()) return 0;
    copyText(name, kCodecElementNameChars, items[index].name);
    copyText(value, kCodecElementValueChars, items[index].value);
    return 1;
  } catch (...) {
    return 0;
  }
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL SetIDTagElement(const char* path, const char* name, const char* value) {
  if (path == nullptr || name == nullptr) return 0;
  try {
    std::string error;
    return mp3::setMp3Element(path, name, value != nullptr ? value : "", &error) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL GetStringInfo(const char* path, char* text, int textChars) {
  if (text == nullptr || textChars <= 0) return 0;
  copyText(text, static_cast<std::size_t>(textChars), "");
  try {
    mp3::Mp3File file;
    if (!readFile(path, file) || !file.info.recognised) return 0;
    copyText(text, static_cast<std::size_t>(textChars), stringInfoText(file.info));
    return 1;
  } catch (...) {
    return 0;
  }
}

ORVANE_CODEC_EXPORT void ORVANE_CODEC_CALL ShowAboutOptionsPage(void) {
  DialogTemplate t;
  t.header("About Orvane MPEG Audio", 200, 86, 3);
  t.item(kLibraryName, 1001, 0x0082, SS_LEFT, 8, 8, 184, 10);
  t.item(kLibraryDescription, 1002, 0x0082, SS_LEFT, 8, 22, 184, 30);
  t.item("OK", IDOK, 0x0080, BS_DEFPUSHBUTTON | WS_TABSTOP, 142, 64, 50, 14);
  DialogBoxIndirectParamA(gModule, t.get(), GetActiveWindow(), aboutProc, 0);
}

ORVANE_CODEC_EXPORT void* ORVANE_CODEC_CALL CreateANewDecoderObject(const char* path, CodecDecoderInfo* info) {
  if (info == nullptr) return nullptr;
  *info = CodecDecoderInfo{};
  try {
    mp3::Mp3File file;
    if (!readFile(path, file) || !file.info.recognised) {
      info->error = 1;
      return nullptr;
    }
    info->producesWaveData = 0;
    info->flags = kCodecDecoderCanSeek;
    info->lengthMs = static_cast<uint32_t>(file.info.lengthMs);
    return new Decoder{SilentClock(file.info.lengthMs, nowMs())};
  } catch (...) {
    info->error = 1;
    return nullptr;
  }
}

ORVANE_CODEC_EXPORT void ORVANE_CODEC_CALL DeleteADecoderObject(void* decoder) { delete static_cast<Decoder*>(decoder); }

ORVANE_CODEC_EXPORT uint32_t ORVANE_CODEC_CALL OutputWantsABlockOfData(void* decoder, void*, uint32_t,
                                                                       int32_t* endReached) {
  auto* d = static_cast<Decoder*>(decoder);
  if (endReached != nullptr) *endReached = d == nullptr || d->clock.ended(nowMs()) ? 1 : 0;
  return 0;
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL SkipTo(void* decoder, uint32_t positionMs) {
  if (decoder == nullptr) return 0;
  static_cast<Decoder*>(decoder)->clock.skipTo(positionMs, nowMs());
  return 1;
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL SetVolume(void*, int32_t) { return 0; }

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL Pause(void* decoder) {
  if (decoder == nullptr) return 0;
  static_cast<Decoder*>(decoder)->clock.pause(nowMs());
  return 1;
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL UnPause(void* decoder) {
  if (decoder == nullptr) return 0;
  static_cast<Decoder*>(decoder)->clock.resume(nowMs());
  return 1;
}

}  // extern "C"
