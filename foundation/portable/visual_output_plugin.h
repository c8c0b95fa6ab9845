/* The visual-output plug-in interface: the entries a library in "Visual Outputs\" exports. The
 * player opens each library's window while a track plays, shows or hides it following the
 * library's "Hide" setting, and hands it the sound as it goes to the device; the Menu calls its
 * options page. Plain C, shared by hosts and plug-ins, nothing thrown across it.
 *
 * Every entry is exported undecorated under the name given below, uses ORVANE_CODEC_CALL, and
 * may be missing from a library. All entries are called from one thread, the one that opened
 * the window, which also dispatches the window's messages. Entries never keep a pointer the
 * caller passed after they return. */
#ifndef ORVANE_VISUAL_OUTPUT_PLUGIN_H
#define ORVANE_VISUAL_OUTPUT_PLUGIN_H

#include <stdint.h>

#include "foundation/portable/codec_plugin.h"

#ifdef __cplusplus
extern "C" {
#endif

/* int OpenVisualOutput(void)
 *   Makes the library's window, hidden. Returns 1, or 0 when no window could be made. Opening an
 *   open output keeps its window. */
typedef int(ORVANE_CODEC_CALL* VisOpenVisualOutput)(void);

/* void ShowVisualOutput(int32_t shown)  -- non-zero shows the window, 0 hides it. */
typedef void(ORVANE_CODEC_CALL* VisShowVisualOutput)(int32_t shown);

/* void VisualOutputWaveData(const void* data, uint32_t bytes, const CodecWaveFormat* format)
 *   A block of the sound as it goes to the device: integer PCM of 8, 16, 24 or 32 bits, whole
 *   frames. Without blocks for a while the window shows a picture of its own. */
typedef void(ORVANE_CODEC_CALL* VisVisualOutputWaveData)(const void* data, uint32_t bytes,
                                                         const CodecWaveFormat* format);

/* void CloseVisualOutput(void)  -- destroys the window; closing a closed output does nothing. */
typedef void(ORVANE_CODEC_CALL* VisCloseVisualOutput)(void);

/* void ShowAboutOptionsPage(void)  -- the library's modal about and options dialog. */
typedef void(ORVANE_CODEC_CALL* VisShowAboutOptionsPage)(void);

#ifdef __cplusplus
}
#endif

#endif /* ORVANE_VISUAL_OUTPUT_PLUGIN_H */
