#pragma once
// The subcommands of quillo-skin. Each lives in its own source file and registers itself with
// a static SkinCommandRegistrar, so adding one touches no other file:
//
//   static int RunPreview(const Args& args) { ... }
//   static const SkinCommandRegistrar reg{{"preview", "FILE.ui WINDOW OUT.png",
//                                          "Render one window of a skin.", "...details...", RunPreview}};

#include <string>
#include <string_view>
#include <vector>

namespace skin { struct UnreadValue; }

namespace quillo::cli {

using Args = std::vector<std::string>;  // the arguments after the subcommand's name

// Exit codes of every subcommand.
constexpr int kExitOk = 0;
constexpr int kExitError = 1;       // bad usage, missing file, failed write
constexpr int kExitNotUnicode = 2;  // the skin file is not UTF-16

struct SkinCommand {
    std::string_view name;
    std::string_view usage;    // the arguments, e.g. "FILE.ui"
    std::string_view summary;  // one line for the command list
    std::string_view details;  // further lines for "quillo-skin NAME --help" (may be empty)
    int (*run)(const Args& args);
};

void RegisterSkinCommand(const SkinCommand& command);
const std::vector<SkinCommand>& SkinCommands();  // sorted by name

struct SkinCommandRegistrar {
    explicit SkinCommandRegistrar(const SkinCommand& command) { RegisterSkinCommand(command); }
};

// Shared by the subcommands.
// Prints "quillo-skin: <message>" on stderr and returns kExitError.
int Fail(std::string_view message);
// Prints "usage: quillo-skin NAME USAGE" on stderr and returns kExitError.
int UsageError(const SkinCommand& command);
// Opens a skin file named on the command line (relative to the current folder) into the
// skin model, with the Unicode check. Returns kExitOk, or the exit code after printing the
// one error line.
// `unread`, when given, collects the values the read passed over.
int OpenSkinForCli(const std::string& path, std::vector<skin::UnreadValue>* unread = nullptr);
// Appends `text` as a JSON string (quoted, escaped, UTF-8), always valid JSON.
void AppendJsonString(std::string& out, std::u16string_view text);
// A command-line path as the core's UTF-16 absolute path.
std::u16string AbsolutePath(const std::string& path);

}  // namespace quillo::cli
