//WARNING: DO NOT EDIT OR DELETE THIS HEADER FILE!

#pragma once

#define IDW_GALLERY                    1000
#define IDC_BUTTON                     1001
#define IDC_CHECK                      1002
#define IDC_RADIO                      1003
#define IDC_STATIC_TEXT                1004
#define IDC_EDIT                       1005
#define IDC_COMBO                      1006
#define IDC_HOTKEY                     1007
#define IDC_IPADDRESS                  1008
#define IDC_LIST                       1009
#define IDC_TREE                       1010
#define IDC_TREELIST                   1011
#define IDC_RICHEDIT                   1012
#define IDC_SLIDER                     1013
#define IDC_PROGRESS                   1014
#define IDC_SPIN_BUDDY                 1015
#define IDC_SPIN                       1016
#define IDC_SLIDEREX                   1017
#define IDC_SCROLLBAREX                1018
#define IDC_THUMBNAIL                  1019
#define IDC_HTMLCTRL                   1020
#define IDC_SLIDER_V                   1021
#define IDC_PROGRESS_V                 1022
#define IDC_SPIN_V_BUDDY               1023
#define IDC_SPIN_V                     1024
