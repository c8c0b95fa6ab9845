#pragma once
// Ids shared by the Playlist program's resource script and its code.

#define IDR_PLAYLIST_MENU 101

#define CMD_REMOVE 40002
#define CMD_EDIT_TAG 40003
#define CMD_SORT_RANDOM 40005
#define CMD_SORT_BY_ARTIST 40007
#define CMD_SORT_BY_TRACK 40008
#define CMD_PLAY 40009
#define CMD_ENQUEUE 40010
#define CMD_PLAY_PLAYLIST 40011
#define CMD_ENQUEUE_PLAYLIST 40012
#define CMD_NEW_PLAYLIST 40013
