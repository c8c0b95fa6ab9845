/* The codec plug-in interface: the entries a codec library in "Multiplayer\Input\" exports and
 * the programs of the suite call. Host and plug-ins share this header and nothing else, so it
 * is plain C: no Windows headers, no C++ types across the boundary, nothing thrown across it.
 *
 * Every entry is exported undecorated under the name given below, uses ORVANE_CODEC_CALL, and
 * may be missing from a library; the host then skips calls of it. Texts are ANSI (the suite's
 * code page, Windows-1252) and NUL-terminated. Every "out" text buffer is provided by the
 * caller at the width given here; a plug-in never writes more than that width, including the
 * terminating NUL, and cuts longer texts to it. Paths are at most kCodecPathChars long.
 *
 * Status results: 1 for success, 0 for failure or "nothing there". Entries never keep a
 * pointer the caller passed after they return. */
#ifndef ORVANE_CODEC_PLUGIN_H
#define ORVANE_CODEC_PLUGIN_H

#include <stdint.h>

#if defined(_WIN32)
#define ORVANE_CODEC_CALL __cdecl
#define ORVANE_CODEC_EXPORT __declspec(dllexport)
#else
#define ORVANE_CODEC_CALL
#define ORVANE_CODEC_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Widths of the text buffers, in characters including the terminating NUL. */
enum {
  kCodecExtensionChars = 100,    /* "WhatFormats" first text: ".mp3", or the library's name */
  kCodecDescriptionChars = 260,  /* "WhatFormats" second text */
  kCodecPathChars = 260,         /* every path handed to an entry */
  kCodecTagChars = 100,          /* artist, title and album of "GetTrackInfo" */
  kCodecErrorChars = 260,        /* error text of "GetTrackInfo" */
  kCodecElementNameChars = 100,  /* tag element name of "GetIDTagElement" */
  kCodecElementValueChars = 1024 /* tag element value of "GetIDTagElement" */
};

/* "WhatFormats" indexes with a meaning of their own. */
enum {
  kCodecQueryLibrary = 10000, /* first text: the library's name; second: its description */
  kCodecQueryTags = 10001     /* second text "NO" when the library's files cannot hold ID tags,
                                 "YES" otherwise */
};

/* int WhatFormats(int index, char* extension, char* description)
 *   index 0, 1, 2 ...: the index-th format of the library, its extension with the leading dot
 *   (at most kCodecExtensionChars) and its description (at most kCodecDescriptionChars).
 *   Past the last format both texts come back empty and the result is 0.
 *   Index kCodecQueryLibrary and kCodecQueryTags: see above. Any other index: empty texts, 0. */
typedef int(ORVANE_CODEC_CALL* CodecWhatFormats)(int index, char* extension, char* description);

/* int GetTrackInfo(const char* path, int16_t* bitrateKbps, uint32_t* sampleRate,
 *                  uint8_t* channels, uint32_t* lengthMs, uint32_t* fileSize, char* artist,
 *                  char* title, char* album, uint32_t* yearAndTrack, uint8_t* preference,
 *                  char* errorText)
 *   Reads the file's technical data and tags. Every out number is set to 0 first and every
 *   text to empty, then filled with what the plug-in knows: bit rate in kbps (the average for
 *   variable bit rates), sample rate in Hz, channel count, length in milliseconds, file size
 *   in bytes (cut to 32 bits), artist, title and album (kCodecTagChars each), year in the low
 *   16 bits and track number in the high 16 bits of yearAndTrack, and the preference (0 when
 *   the file holds none). Any out pointer may be null and is then skipped. errorText
 *   (kCodecErrorChars, may be null) says why nothing could be read. Returns 1 when the file
 *   was recognised, 0 otherwise. */
typedef int(ORVANE_CODEC_CALL* CodecGetTrackInfo)(const char* path, int16_t* bitrateKbps,
                                                  uint32_t* sampleRate, uint8_t* channels,
                                                  uint32_t* lengthMs, uint32_t* fileSize,
                                                  char* artist, char* title, char* album,
                                                  uint32_t* yearAndTrack, uint8_t* preference,
                                                  char* errorText);

/* int GetTrackInfoAndGenre(const char* path, <the outputs of "GetTrackInfo">, char* genre)
 *   "GetTrackInfo" with the file's "GENRE" element (as "GetIDTagElement" names it) from one
 *   reading of the file: genre (kCodecTagChars, may be null) is the genre name, cut to that
 *   width, or empty. Results and the other outputs are those of "GetTrackInfo". A host that
 *   adds many files calls this instead of "GetTrackInfo" and "GetIDTagElement" one by one. */
typedef int(ORVANE_CODEC_CALL* CodecGetTrackInfoAndGenre)(const char* path, int16_t* bitrateKbps,
                                                          uint32_t* sampleRate, uint8_t* channels,
                                                          uint32_t* lengthMs, uint32_t* fileSize,
                                                          char* artist, char* title, char* album,
                                                          uint32_t* yearAndTrack, uint8_t* preference,
                                                          char* errorText, char* genre);
/* int GetIDTagElement(const char* path, int index, char* name, char* value)
 *   The index-th tag element of the file: its name (kCodecElementNameChars) and its value
 *   (kCodecElementValueChars). The common elements come first under the names "ARTIST",
 *   "TITLE", "ALBUM", "YEAR", "GENRE", "TRACK" and "COMMENT" (those the file holds); every
 *   other text element of the file follows under its own name (for example "TPUB", "LABEL").
 *   "GENRE" is a genre name, never a number; "TRACK" is the track number alone. Past the last
 *   element, or for a file without tags, both texts are empty and the result is 0. */
typedef int(ORVANE_CODEC_CALL* CodecGetIDTagElement)(const char* path, int index, char* name,
                                                     char* value);

/* int SetIDTagElement(const char* path, const char* name, const char* value)
 *   Sets one element by a name as "GetIDTagElement" reports it (any case); an element the
 *   file lacks is added, an empty value removes the element. The file is changed in one step:
 *   either in place within room the tag already has, or by writing a new file beside it and
 *   replacing the original; on failure the original is left as it was. The audio data are
 *   never changed, and elements the plug-in does not understand are kept. Returns 1 when the
 *   file now holds the value, 0 on failure (file locked or missing, name the format cannot
 *   hold, disk full). */
typedef int(ORVANE_CODEC_CALL* CodecSetIDTagElement)(const char* path, const char* name,
                                                     const char* value);

/* int GetStringInfo(const char* path, char* text, int textChars)
 *   Text about the stream for the file's details, one "Name: value" line per fact, lines
 *   separated by CR LF (for example "Format: MPEG 1 Layer III", "Channel Mode: Joint
 *   Stereo"). Writes at most textChars characters including the NUL. Returns 1 when the file
 *   was recognised, 0 (and an empty text) otherwise. */
typedef int(ORVANE_CODEC_CALL* CodecGetStringInfo)(const char* path, char* text, int textChars);

/* void ShowAboutOptionsPage(void)
 *   Shows the library's about and options dialog, modal, and returns when it closes. */
typedef void(ORVANE_CODEC_CALL* CodecShowAboutOptionsPage)(void);

/* The wave format of decoded data; the same bytes as the Windows WAVEFORMATEX. */
#pragma pack(push, 1)
typedef struct CodecWaveFormat {
  uint16_t formatTag; /* 1: PCM */
  uint16_t channels;
  uint32_t samplesPerSec;
  uint32_t avgBytesPerSec;
  uint16_t blockAlign;
  uint16_t bitsPerSample;
  uint16_t extraSize; /* 0 */
} CodecWaveFormat;
#pragma pack(pop)

/* What a new decoder reports about itself. */
typedef struct CodecDecoderInfo {
  int32_t error;            /* non-zero: the file could not be opened; no decoder returned */
  int32_t producesWaveData; /* 0: the decoder gives no samples. The player then plays silently
                               on a clock: "OutputWantsABlockOfData" is called without a block
                               until it reports the end, which comes when the track's length
                               has passed in real time (pauses stop that clock) */
  CodecWaveFormat format;   /* valid when producesWaveData is non-zero */
  uint32_t flags;           /* kCodecDecoderCanSeek and friends */
  uint32_t lengthMs;        /* 0 when unknown */
} CodecDecoderInfo;

enum { kCodecDecoderCanSeek = 1, kCodecDecoderHasVolume = 2 };

/* void* CreateANewDecoderObject(const char* path, CodecDecoderInfo* info)
 *   Opens the file for decoding and fills info (which must not be null). Returns the decoder,
 *   or null with info->error set. */
typedef void*(ORVANE_CODEC_CALL* CodecCreateANewDecoderObject)(const char* path,
                                                                CodecDecoderInfo* info);

/* void DeleteADecoderObject(void* decoder)  -- closes the file; null is ignored. */
typedef void(ORVANE_CODEC_CALL* CodecDeleteADecoderObject)(void* decoder);

/* uint32_t OutputWantsABlockOfData(void* decoder, void* block, uint32_t blockSize,
 *                                  int32_t* endReached)
 *   Fills block with up to blockSize bytes of wave data (whole sample frames) and returns how
 *   many it wrote. *endReached becomes non-zero once the last data has been given (with
 *   block null, once the track's time has run out). endReached must not be null. */
typedef uint32_t(ORVANE_CODEC_CALL* CodecOutputWantsABlockOfData)(void* decoder, void* block,
                                                                  uint32_t blockSize,
                                                                  int32_t* endReached);

/* int SkipTo(void* decoder, uint32_t positionMs)  -- moves the play position; 0 when the
 *   decoder cannot seek. A position past the end reports the end at the next block. */
typedef int(ORVANE_CODEC_CALL* CodecSkipTo)(void* decoder, uint32_t positionMs);

/* int SetVolume(void* decoder, int32_t percent)  -- 0..100 applied to the decoded samples;
 *   0 when the decoder cannot change the volume. */
typedef int(ORVANE_CODEC_CALL* CodecSetVolume)(void* decoder, int32_t percent);

/* int Pause(void* decoder), int UnPause(void* decoder)  -- stop and restart the decoder's clock
 *   (it matters for decoders without wave data). */
typedef int(ORVANE_CODEC_CALL* CodecPause)(void* decoder);
typedef int(ORVANE_CODEC_CALL* CodecUnPause)(void* decoder);

#ifdef __cplusplus
}
#endif

#endif /* ORVANE_CODEC_PLUGIN_H */
