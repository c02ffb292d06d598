#pragma once
// `quillo-skin preview FILE.ui WINDOW [--size WxH] -o OUT.png`: renders what a user sees of
// the window at that size (the designed size without --size) into a PNG. Needs no display.

#include <string>
#include <vector>

namespace draw {

// `args` are the words after "preview". Returns 0 on success, 1 when the skin, the window or
// its images cannot be had or the PNG cannot be written, 2 for a malformed command line;
// what went wrong is printed on stderr.
int RunPreviewCommand(const std::vector<std::string>& args);

}  // namespace draw
