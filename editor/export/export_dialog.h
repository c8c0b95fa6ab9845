#pragma once
// The "MMC - Export Collection" dialog: the layout, top, bottom and title texts, the output
// choices, ".dxp" presets, and Export, which writes the whole collection grouped by artist or
// album to the clipboard or to a file and then puts the user's sort back.
#include <windows.h>

#include "editor/adding/editor_host.h"
#include "editor/collection/portable/track_collection.h"
#include "editor/export/portable/export_settings.h"

namespace orvane {

inline constexpr const char* kPresetRefusedMessage =
    "This file is not an export preset, or one of its texts is longer than its field. Nothing was loaded.";

// The settings as stored, with the first run's texts when the stored layout is empty.
ExportSettings readExportSettings();
void storeExportSettings(const ExportSettings& settings);

// The modal dialog; true when it exported.
bool runExportDialog(EditorHost& host, TrackCollection& collection);

}  // namespace orvane
