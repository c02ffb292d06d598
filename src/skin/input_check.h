#pragma once
// The one place that decides what every front end (the editor's open, quillo-skin, quillo-newproj,
// the wizard host) says about a file the user named: missing, a folder, a device or pipe, not
// readable, not UTF-16 - each in one line, with the same exit code everywhere.

#include <filesystem>
#include <string>
#include <string_view>

namespace skin {

enum class InputFault {
    None,
    Missing,     // nothing there
    Folder,      // a folder, not a file
    NotRegular,  // a device, a pipe, a socket: never opened, so nothing waits on it
    Unreadable,  // a file that cannot be opened or read (no read permission, an I/O error)
    NotUnicode,  // a skin file without the UTF-16 byte-order mark
};

struct InputVerdict {
    InputFault fault = InputFault::None;
    int exitCode = 0;     // 0 when fine; 2 for NotUnicode; 1 for every other fault
    std::string message;  // one line of UTF-8 text ("" when fine), without the program's prefix
    bool ok() const { return fault == InputFault::None; }
};

// Checks the file at `path` (as the user gave it; relative to the current folder) before it
// is read. With `skinFile` the first two bytes must be FF FE, otherwise the message is the
// reader's "The skin file:"PATH" dosn't support Unicode!" with the absolute path. Other faults
// read "cannot read NAME: REASON" (e.g. "cannot read a.ui: Permission denied"), NAME as given.
InputVerdict CheckInputFile(std::string_view path, bool skinFile = true);

// `text` with every control character shown escaped (a line break as \n, a tab as \t, others
// as \xHH), so that a name from the outside cannot break a message into several lines.
std::string OneLine(std::string_view text);

}  // namespace skin
