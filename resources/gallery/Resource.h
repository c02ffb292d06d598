//WARNING: DO NOT EDIT OR DELETE THIS HEADER FILE!

#pragma once

#define IDW_GALLERY                    1000
#define IDC_HOTKEY                     1001
#define IDC_IPADDRESS                  1002
#define IDC_LIST                       1003
#define IDC_TREE                       1004
#define IDC_TREELIST                   1005
#define IDC_RICHEDIT                   1006
#define IDC_SLIDER                     1007
#define IDC_PROGRESS                   1008
#define IDC_SPIN_BUDDY                 1009
#define IDC_SPIN                       1010
#define IDC_SLIDEREX                   1011
#define IDC_SCROLLBAREX                1012
#define IDC_THUMBNAIL                  1013
#define IDC_HTMLCTRL                   1014
#define IDC_SLIDER_V                   1015
#define IDC_PROGRESS_V                 1016
#define IDC_SPIN_V_BUDDY               1017
#define IDC_SPIN_V                     1018
