// The ids of the resources, commands and controls, shared by the resource script and the application.
// They are macros because the resource compiler knows nothing else. A control's id counts within its dialog only.
#pragma once

#define IDD_ABOUT 9
#define IDR_MAIN_MENU 101
#define IDD_ADDRESS 112
#define IDB_ABOUT 116
#define IDD_GENERAL 117
#define IDD_JOYPAD 118
#define IDD_VIDEO 119
#define IDD_SOUND 121
#define IDD_KEY_CAPTURE 122

#define IDM_OPEN_ROM 102
#define IDM_EXIT 104
#define IDM_START 105
#define IDM_STOP 106
#define IDM_RESET 107
#define IDM_SETTINGS 108
#define IDM_CONTROLLERS 109
#define IDM_ABOUT 110
#define IDM_OPEN_CD_IMAGE 40001

#define IDC_DOWNLOAD_ADDRESS 1002
#define IDC_START_ADDRESS 1003

#define IDC_VERSION 1004

#define IDC_EEPROM_FOLDER 1007
#define IDC_BROWSE 1008

#define IDC_SHOW_FPS 1009
#define IDC_BILINEAR_FILTER 1010
#define IDC_LIMIT_60HZ 1011
#define IDC_FULLSCREEN 1019

#define IDC_SOUND_MODE 1012
#define IDC_SOUND_RATE 1013
#define IDC_BUFFER_BAR 1014
#define IDC_LATENCY_BAR 1015
#define IDC_BUFFER_TEXT 1016
#define IDC_LATENCY_TEXT 1017

// The edits of a joypad page. The "Set" button beside each has the next id.
#define IDC_JOYPAD_UP 1005
#define IDC_JOYPAD_DOWN 1007
#define IDC_JOYPAD_LEFT 1009
#define IDC_JOYPAD_RIGHT 1011
#define IDC_JOYPAD_A 1013
#define IDC_JOYPAD_B 1015
#define IDC_JOYPAD_C 1017
#define IDC_JOYPAD_OPTION 1019
#define IDC_JOYPAD_PAUSE 1021
#define IDC_JOYPAD_STAR 1023
#define IDC_JOYPAD_HASH 1025
#define IDC_JOYPAD_0 1031
#define IDC_JOYPAD_1 1033
#define IDC_JOYPAD_2 1035
#define IDC_JOYPAD_3 1037
#define IDC_JOYPAD_4 1039
#define IDC_JOYPAD_5 1041
#define IDC_JOYPAD_6 1043
#define IDC_JOYPAD_7 1045
#define IDC_JOYPAD_8 1047
#define IDC_JOYPAD_9 1049
