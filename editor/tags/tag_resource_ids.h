#pragma once
// Resource and control ids of the tag editing dialogs, shared by tags.rc and the code.

#define IDD_PROPERTIES 111
#define IDD_PROPERTIES_GENERAL 112
#define IDD_PROPERTIES_DETAILS 113
#define IDD_NEW_GENRE 118
#define IDD_DELETE_GENRE 120

#define IDC_PROPERTIES_TABS 1016
#define IDC_TAG_ARTIST 1019
#define IDC_TAG_DETAILS 1020
#define IDC_TAG_ALBUM 1021
#define IDC_TAG_YEAR 1024
#define IDC_TAG_TITLE 1025
#define IDC_TAG_TRACK_NUMBER 1027
#define IDC_TAG_GENRES 1030
#define IDC_TAG_NEW_GENRE 1033
#define IDC_TAG_DELETE_GENRE 1034
#define IDC_NEW_GENRE_NAME 1034
#define IDC_NEW_GENRE_OK 1035
#define IDC_DELETE_GENRE_LIST 1037
#define IDC_DELETE_GENRE_DELETE 1038
// The General page's own: the bars, their labels, and the comment of a file alone.
#define IDC_TAG_PREFERENCE_BAR 1040
#define IDC_TAG_BOOST_BAR 1041
#define IDC_TAG_PREFERENCE_LABEL 1042
#define IDC_TAG_BOOST_LABEL 1043
#define IDC_TAG_COMMENT 1044
#define IDC_TAG_COMMENT_LABEL 1045
