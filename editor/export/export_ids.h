#pragma once
// Resource and control ids of the "MMC - Export Collection" dialog. export.rc includes this header,
// so they stay #defines: the resource compiler reads no C++ constants.

#define IDD_EXPORT 1320

#define IDC_EX_LAYOUT 13201
#define IDC_EX_TOP 13202
#define IDC_EX_BOTTOM 13203
#define IDC_EX_ARTIST_TITLE 13204
#define IDC_EX_BEFORE_ARTIST 13205
#define IDC_EX_AFTER_ARTIST 13206
#define IDC_EX_ALBUM_TITLE 13207
#define IDC_EX_BEFORE_ALBUM 13208
#define IDC_EX_AFTER_ALBUM 13209
#define IDC_EX_CLIPBOARD 13210
#define IDC_EX_FILE 13211
#define IDC_EX_HTML 13212
#define IDC_EX_SAVE_PRESET 13213
#define IDC_EX_LOAD_PRESET 13214
#define IDC_EX_EXPORT 13215

// The Editor's menu command.
#define CMD_EXPORT 40081
