#pragma once
// `quillo-skin preview FILE.ui WINDOW [--size WxH] -o OUT.png`: renders what a user sees of
// the window at that size (the designed size without --size) into a PNG. Needs no display.

#include <string>
#include <vector>

namespace draw {

// `args` are the words after "preview". Returns 0 on success, 2 when the skin file is not
// UTF-16, 1 for a malformed command line or when the skin, the window or its images cannot be
// had or the PNG cannot be written; what went wrong is printed on stderr in one line.
int RunPreviewCommand(const std::vector<std::string>& args);

}  // namespace draw
