//WARNING: DO NOT EDIT OR DELETE THIS HEADER FILE!

#pragma once

#define IDW_MAIN                       1000
#define IDC_STA_1                      1001
#define IDC_BTN_MIN                    1002
#define IDC_CHK_MAX                    1003
#define IDC_BTN_CLOSE                  1004
#define IDC_STA_TITLE                  1005
