#pragma once
// Resource and control ids of the "Selective Play" dialog and its four pages. selective_play.rc
// includes this header, so they stay #defines: the resource compiler reads no C++ constants.

#define IDD_SELECTIVE_PLAY 1300
#define IDD_SELECTIVE_ARTIST_PAGE 1301
#define IDD_SELECTIVE_GENRE_PAGE 1302
#define IDD_SELECTIVE_PREFERENCE_PAGE 1303
#define IDD_SELECTIVE_YEAR_PAGE 1304

#define IDC_SP_TABS 13001
#define IDC_SP_SAVE 13002
#define IDC_SP_LOAD 13003
#define IDC_SP_NO_SELECTIVE 13004
#define IDC_SP_INTRO 13005

#define IDC_SP_ARTISTS 13010
#define IDC_SP_TICK_ALL 13011
#define IDC_SP_TICK_NONE 13012

#define IDC_SP_GENRES 13020
#define IDC_SP_INCLUDE_ALL 13021
#define IDC_SP_EXCLUDE_ALL 13022
#define IDC_SP_INDETERMINATE_ALL 13023
#define IDC_SP_KEY_INCLUDE 13024
#define IDC_SP_KEY_INDETERMINATE 13025
#define IDC_SP_KEY_EXCLUDE 13026

#define IDC_SP_STARS 13030

#define IDC_SP_YEAR_FROM 13040
#define IDC_SP_YEAR_TO 13041
