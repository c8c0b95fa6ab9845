#pragma once
// Histview's resource ids, shared by histview.rc and the code.

#define IDR_HISTVIEW_MENU 101
#define CMD_PLAY 40001
#define CMD_ENQUEUE 40002
#define CMD_PLAY_NO_HIDE 40003
#define CMD_ENQUEUE_NO_HIDE 40004
