// quillo-skin: reads, dumps and rewrites skin files from scripts.

#include "cli/skin/command.h"

#include "skin/encodings.h"
#include "skin/input_check.h"
#include "skin/paths.h"
#include "skin/reader.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace quillo::cli {
namespace {

// The vector is built on the first call, so a command registered while another file's statics are
// being initialized finds it ready, whatever order the files are initialized in.
std::vector<SkinCommand>& Registry()
{
    static std::vector<SkinCommand> commands;
    return commands;
}

void PrintUsage(std::FILE* out)
{
    std::fprintf(out, "usage: quillo-skin COMMAND [ARGS]\n       quillo-skin COMMAND --help\n\ncommands:\n");
    // Each length is passed as the precision, so the texts need no terminating null. Names shorter
    // than eight characters are padded to line up the summaries: "resave" gets two extra spaces.
    for (const SkinCommand& c : SkinCommands())
        std::fprintf(out, "  %-8.*s %.*s\n", int(c.name.size()), c.name.data(), int(c.summary.size()),
                     c.summary.data());
}

void PrintHelp(const SkinCommand& c)
{
    std::printf("usage: quillo-skin %.*s %.*s\n\n%.*s\n", int(c.name.size()), c.name.data(), int(c.usage.size()),
                c.usage.data(), int(c.summary.size()), c.summary.data());
    if (!c.details.empty())
        std::printf("\n%.*s\n", int(c.details.size()), c.details.data());
}

}  // namespace

void RegisterSkinCommand(const SkinCommand& command)
{
    auto& r = Registry();
    // Inserting at the upper bound keeps the list sorted by name at all times, so the usage text
    // needs no sort of its own. Of two commands with the same name, the one registered first stays
    // in front, and main() picks that one.
    r.insert(std::upper_bound(r.begin(), r.end(), command,
                              [](const SkinCommand& a, const SkinCommand& b) { return a.name < b.name; }),
             command);
}

const std::vector<SkinCommand>& SkinCommands() { return Registry(); }

// Appends to `out` without clearing it, so a caller can build a larger JSON text piece by piece.
// The quotes are added here.
void AppendJsonString(std::string& out, std::u16string_view text)
{
    out.push_back('"');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // True only for a high surrogate directly followed by a low one. The length test comes
        // before text[i + 1] is read, so a high surrogate at the very end counts as a lone one.
        const bool pair = c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        if (c == u'"' || c == u'\\') {
            out.push_back('\\');
            out.push_back(char(c));
        } else if (c == u'\n') {
            out += "\\n";
        } else if (c == u'\r') {
            out += "\\r";
        } else if (c == u'\t') {
            out += "\\t";
        } else if (c < 0x20 || (c >= 0xD800 && c <= 0xDFFF && !pair)) {
            // Control characters and lone surrogates as escapes, so the output is always valid.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04X", unsigned(c));
            out += buf;
        } else if (pair) {
            // Both halves are converted together because they form one character, and the low half
            // is then skipped. D83D DE00 goes out as one UTF-8 sequence of four bytes.
            out += skin::ToUtf8(text.substr(i, 2));
            ++i;
        } else {
            out += skin::ToUtf8(text.substr(i, 1));
        }
    }
    out.push_back('"');
}

// Returns the exit code as well as printing, so that a command can end with "return Fail(...)".
int Fail(std::string_view message)
{
    std::fprintf(stderr, "quillo-skin: %s\n", skin::OneLine(message).c_str());
    return kExitError;
}

int UsageError(const SkinCommand& c)
{
    std::fprintf(stderr, "usage: quillo-skin %.*s %.*s\n", int(c.name.size()), c.name.data(), int(c.usage.size()),
                 c.usage.data());
    return kExitError;
}

std::u16string AbsolutePath(const std::string& path)
{
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::absolute(skin::ToFsPath(skin::FromUtf8(path)), ec);
    // If the path cannot be made absolute, it is used as given, so the open or write that follows
    // reports the failure under its own message.
    return skin::FromFsPath(ec ? skin::ToFsPath(skin::FromUtf8(path)) : p);
}

int OpenSkinForCli(const std::string& path, std::vector<skin::UnreadValue>* unread)
{
    // The check runs before the reader is started, and its verdict carries both the message and
    // the exit code to hand on.
    if (const skin::InputVerdict verdict = skin::CheckInputFile(path); !verdict.ok()) {
        std::fprintf(stderr, "quillo-skin: %s\n", verdict.message.c_str());
        return verdict.exitCode;
    }
    int notUnicode = 0;
    // The callback holds a reference to the local notUnicode, so it must be removed before this
    // function returns. It is cleared right after the open, ahead of every return below.
    skin::SetMessageCallback([&](const std::u16string& text) {
        std::fprintf(stderr, "quillo-skin: %s\n", skin::OneLine(skin::ToUtf8(text)).c_str());
        notUnicode = 1;
    });
    const int result = skin::OpenSkinFile(AbsolutePath(path), true, unread);
    skin::SetMessageCallback({});
    // A message from the reader leads to this exit code even when the open itself returned
    // kOpenOk. The message is already on stderr, so nothing more is printed.
    if (result == skin::kOpenNotUnicode || notUnicode)
        return kExitNotUnicode;
    if (result != skin::kOpenOk)  // it changed since it was checked
        return Fail("cannot read " + path);
    return kExitOk;
}

}  // namespace quillo::cli

int main(int argc, char** argv)
{
    using namespace quillo::cli;
    // The program folder is set before any command runs. On an error it is left alone, and the
    // command still runs.
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::absolute(argv[0], ec);
    if (!ec)
        skin::SetProgramFolder(skin::FromFsPath(exe.parent_path()));

    if (argc < 2)
        return Fail("no command given (see quillo-skin --help)");
    const std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        PrintUsage(stdout);
        return kExitOk;
    }
    const auto& commands = SkinCommands();
    const auto it = std::find_if(commands.begin(), commands.end(), [&](const SkinCommand& c) { return c.name == name; });
    if (it == commands.end())
        return Fail("unknown command '" + name + "' (see quillo-skin --help)");
    Args args(argv + 2, argv + argc);
    // A help flag anywhere among the arguments wins over running the command: "resave a.ui b.ui
    // --help" prints the help and writes nothing.
    if (std::find_if(args.begin(), args.end(), [](const std::string& a) { return a == "--help" || a == "-h"; }) !=
        args.end()) {
        PrintHelp(*it);
        return kExitOk;
    }
    // An exception derived from std::exception that leaves a command ends as a one-line message
    // and kExitError instead of terminating the program.
    try {
        return it->run(args);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}
