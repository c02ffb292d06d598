// quillo-testwnd FILE.ui --test WINDOW [--size WxH] --screenshot OUT.png
#include "runtime/wnd/screenshot.h"

int main(int argc, char** argv) { return runtime::TestWindowMain(argc, argv); }
