#pragma once
// What the player takes from and writes to the user's files: the queue files, the previously
// played file, the active collection for random play and its play counts.
// Queue files are opened without sharing, retried every 50 ms while another program holds
// them, and closed after each read or write; nothing stays open while a track plays.

#include "editor/collection/portable/track_record.h"

namespace orvane {

// Takes the next track from the queue file at path: a track block is removed; a playlist block
// gives its next entry and its position rises by one, and it is removed once used up; damaged
// blocks and a torn tail are removed. Bumps "OvPlayListChanged" after every change.
bool takeFromQueueFile(const char* path, TrackRecord& out);

// The priority queue file, then the queue file.
bool takeQueued(TrackRecord& out);

// A random pick from the active collection (see random_track.h); false when none is found.
bool pickFromCollection(TrackRecord& out);

// Puts the record first in the previously played file.
void addToPreviouslyPlayed(const TrackRecord& record);

// Raises the play count of the track in the active collection and tells the Editor through
// "OvAMPLiveUpdate". Silent when the collection cannot be opened: the player shows no boxes.
void recordPlayed(const char* path);

}  // namespace orvane
