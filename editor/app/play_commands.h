#pragma once
// The Editor's play commands: tracks, albums and playlists handed to the player through the play
// queue, and the player's own commands from the menus. Playlists are chosen through
// fileDialogs(), so tests can answer the dialog.

#include <windows.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "editor/collection/portable/track_collection.h"

namespace orvane {

// Whether row is a row of the collection whose path names path (letter case aside).
bool rowHoldsPath(const TrackCollection& collection, long long row, std::string_view path);

// Plays the rows at once, in turn.
void playRows(const TrackCollection& collection, const std::vector<std::size_t>& rows);
// Every track of the focused row's album, by track number; nothing when the row has no album.
void playAlbumOf(const TrackCollection& collection, long long focusedRow);
void enqueueRows(const TrackCollection& collection, const std::vector<std::size_t>& rows);
// "Select Playlist": the chosen playlist plays now (playIt) or is queued.
void choosePlaylist(HWND owner, bool playIt);

// Skip, stop, the queue and random play; false when id is none of them.
bool runPlayerCommand(int id, HWND owner);

// What the player reports of the track it plays ("OvAMPLiveUpdate", taken and cleared): a play
// counted and the volume boost it measured, on the collection's record of that track. True when a
// record changed.
bool takeLiveUpdate(TrackCollection& collection);

}  // namespace orvane
