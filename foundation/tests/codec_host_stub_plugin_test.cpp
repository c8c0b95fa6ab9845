// Stand-in codec plug-ins for the host tests. "alpha" offers ".tst" and ".alp" and reads track
// information and its genre element by element; "beta" offers ".TST" as well (listed second, it
// must lose) and ".bet", and also reads the genre with the track information in one entry, whose
// genre differs from its elements' so that a test tells which was asked; "bare" exports nothing
// the host looks for.
#include <cstring>

#include "foundation/portable/codec_plugin.h"

#if defined(TEST_PLUGIN_ALPHA) || defined(TEST_PLUGIN_BETA)

namespace {
#if defined(TEST_PLUGIN_ALPHA)
const char* const kFormats[][2] = {{".tst", "Test Alpha Files"}, {".alp", "Alpha Only"}};
const char* const kName = "Alpha";
#else
const char* const kFormats[][2] = {{".TST", "Test Beta Files"}, {".bet", "Beta Only"}};
const char* const kName = "Beta";
#endif
void put(char* dest, std::size_t chars, const char* text) {
  std::strncpy(dest, text, chars - 1);
  dest[chars - 1] = '\0';
}
}  // namespace

extern "C" {

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL WhatFormats(int index, char* extension, char* description) {
  put(extension, kCodecExtensionChars, "");
  put(description, kCodecDescriptionChars, "");
  if (index == kCodecQueryLibrary) {
    put(extension, kCodecExtensionChars, kName);
    return 1;
  }
  if (index < 0 || index >= 2) return 0;
  put(extension, kCodecExtensionChars, kFormats[index][0]);
  put(description, kCodecDescriptionChars, kFormats[index][1]);
  return 1;
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL GetTrackInfo(const char* path, int16_t* bitrateKbps, uint32_t* sampleRate,
                                                       uint8_t* channels, uint32_t* lengthMs, uint32_t* fileSize,
                                                       char* artist, char* title, char* album,
                                                       uint32_t* yearAndTrack, uint8_t* preference,
                                                       char* errorText) {
  *bitrateKbps = 192;
  *sampleRate = 48000;
  *channels = 2;
  *lengthMs = 61000;
  *fileSize = 4321;
  put(artist, kCodecTagChars, kName);
  // A title that fills the whole width: the host must keep the record's fields terminated.
  std::memset(title, 'T', kCodecTagChars - 1);
  title[kCodecTagChars - 1] = '\0';
  put(album, kCodecTagChars, path);
  *yearAndTrack = 1999u | 7u << 16;
  *preference = 0;
  put(errorText, kCodecErrorChars, "");
  return 1;
}

// ARTIST, then GENRE.
ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL GetIDTagElement(const char*, int index, char* name, char* value) {
  put(name, kCodecElementNameChars, index == 0 ? "ARTIST" : index == 1 ? "Genre" : "");
  put(value, kCodecElementValueChars, index == 0 ? kName : index == 1 ? "By Elements" : "");
  return index == 0 || index == 1;
}

#if defined(TEST_PLUGIN_BETA)
ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL GetTrackInfoAndGenre(const char* path, int16_t* bitrateKbps,
                                                               uint32_t* sampleRate, uint8_t* channels,
                                                               uint32_t* lengthMs, uint32_t* fileSize, char* artist,
                                                               char* title, char* album, uint32_t* yearAndTrack,
                                                               uint8_t* preference, char* errorText, char* genre) {
  int16_t bitrate;
  uint32_t rate, length, size, yearTrack;
  uint8_t ch, pref;
  char a[kCodecTagChars], t[kCodecTagChars], al[kCodecTagChars], e[kCodecErrorChars];
  GetTrackInfo(path, bitrateKbps ? bitrateKbps : &bitrate, sampleRate ? sampleRate : &rate, channels ? channels : &ch,
               lengthMs ? lengthMs : &length, fileSize ? fileSize : &size, artist ? artist : a, title ? title : t,
               album ? album : al, yearAndTrack ? yearAndTrack : &yearTrack, preference ? preference : &pref,
               errorText ? errorText : e);
  if (genre) put(genre, kCodecTagChars, "In One Pass");
  return 1;
}
#endif

}  // extern "C"

#endif

#if defined(TEST_PLUGIN_BARE)
extern "C" ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL SomethingElse(void) { return 0; }
#endif
