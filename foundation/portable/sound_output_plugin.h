/* The sound-output plug-in interface: the entries a library in "SoundOutputs\" exports. The
 * Menu lists these libraries, stores the default one's name and calls its options page; a
 * program that plays sound opens an output object with a wave format and pushes blocks of wave
 * data into it. Plain C, shared by hosts and plug-ins, nothing thrown across it.
 *
 * Every entry is exported undecorated under the name given below, uses ORVANE_CODEC_CALL, and
 * may be missing from a library. Status results: 1 for success, 0 for failure. Entries never
 * keep a pointer the caller passed after they return; one output object is used by one thread
 * at a time. */
#ifndef ORVANE_SOUND_OUTPUT_PLUGIN_H
#define ORVANE_SOUND_OUTPUT_PLUGIN_H

#include <stdint.h>

#include "foundation/portable/codec_plugin.h"

#ifdef __cplusplus
extern "C" {
#endif

/* void* CreateANewSoundOutObject(const CodecWaveFormat* format, int32_t* error)
 *   Opens an output for that format (which must not be null). Returns the output, or null with
 *   *error (when error is not null) set non-zero: 1 the device refused the format, 2 no memory. */
typedef void*(ORVANE_CODEC_CALL* SoundOutCreateANewSoundOutObject)(const CodecWaveFormat* format,
                                                                    int32_t* error);

/* void DeleteASoundOutObject(void* output)  -- stops the sound and closes; null is ignored. */
typedef void(ORVANE_CODEC_CALL* SoundOutDeleteASoundOutObject)(void* output);

/* int ServiceCall(void* output)
 *   Takes back the blocks the device has played; call it between blocks. Returns how many
 *   more blocks "ANewDataBlockArrived" would take now. */
typedef int(ORVANE_CODEC_CALL* SoundOutServiceCall)(void* output);

/* uint32_t ANewDataBlockArrived(void* output, const void* data, uint32_t bytes)
 *   Copies up to one block of wave data, in whole frames, and queues it. Returns how many bytes
 *   it took: 0 when no block is free (call "ServiceCall" and try again) or less than a frame
 *   came; the caller sends the rest again. */
typedef uint32_t(ORVANE_CODEC_CALL* SoundOutANewDataBlockArrived)(void* output, const void* data,
                                                                   uint32_t bytes);

/* void ShowAboutOptionsPage(void)  -- the library's modal options dialog. */
typedef void(ORVANE_CODEC_CALL* SoundOutShowAboutOptionsPage)(void);

/* uint32_t HowManyBytesHaveBeenWritten(void* output)
 *   Bytes the device has played since the output opened or the last "SkipTo", plus the bytes
 *   "SkipTo" started from. */
typedef uint32_t(ORVANE_CODEC_CALL* SoundOutHowManyBytesHaveBeenWritten)(void* output);

/* int SkipTo(void* output, uint32_t positionMs)
 *   Drops the queued data (the caller seeks its decoder) and counts played bytes from the byte
 *   of that position on. */
typedef int(ORVANE_CODEC_CALL* SoundOutSkipTo)(void* output, uint32_t positionMs);

/* int SetVolume(void* output, int32_t leftPercent, int32_t rightPercent)  -- 0..100 each. */
typedef int(ORVANE_CODEC_CALL* SoundOutSetVolume)(void* output, int32_t leftPercent,
                                                   int32_t rightPercent);

/* int Pause(void* output), int UnPause(void* output) */
typedef int(ORVANE_CODEC_CALL* SoundOutPause)(void* output);
typedef int(ORVANE_CODEC_CALL* SoundOutUnPause)(void* output);

#ifdef __cplusplus
}
#endif

#endif /* ORVANE_SOUND_OUTPUT_PLUGIN_H */
