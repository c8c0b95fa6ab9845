#pragma once
// Resource and control ids of the "Random Selector" dialog. random_selector.rc includes this header,
// so they stay #defines: the resource compiler reads no C++ constants.

#define IDD_RANDOM_SELECTOR 1310

#define IDC_RS_COUNT_MODE 13101
#define IDC_RS_TRACKS 13102
#define IDC_RS_LENGTH_MODE 13103
#define IDC_RS_LENGTH 13104
#define IDC_RS_SIZE 13105
#define IDC_RS_KBPS 13106
#define IDC_RS_CALCULATE 13107

// The Editor's menu command.
#define CMD_RANDOM_SELECTOR 40068
