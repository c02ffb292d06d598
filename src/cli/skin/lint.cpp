// quillo-skin lint FILE.ui [--json] [--werror]: the skin checks, for designers and build scripts.

#include "cli/skin/command.h"

#include "runtime/draw/skin_image_reader.h"
#include "skin/encodings.h"
#include "skin/paths.h"
#include "skin/skin_check.h"

#include <QtGlobal>

#include <cstdio>
#include <string>

namespace quillo::cli {
namespace {

int RunLint(const Args& args);

// Builds the help text from the table of check codes, so a new code appears in the help without an
// edit here. It runs during static initialisation, so AllCheckCodes must work before main starts.
std::string LintDetails()
{
    std::string s =
        "Prints one line per finding, in window and control order, then a summary line:\n"
        "  FILE: IDW_MAIN/IDC_BTN_3: error E102: BkN \"Mian_N.bmp\" not found\n"
        "  FILE: 1 error, 0 warnings\n"
        "Findings about the skin folder itself (unused art) come last, without a place.\n"
        "Nothing outside the skin folder is opened: such paths are findings.\n"
        "\n"
        "  --json    an array of {\"file\", \"window\", \"control\", \"key\", \"severity\", \"code\",\n"
        "            \"message\"} instead (window, control and key null when the finding has none)\n"
        "  --werror  warnings fail the check too\n"
        "\n"
        "Exit 0 when there is no error (and, with --werror, no warning); 1 on errors, on a usage\n"
        "error or a missing file; 2 when the file is not UTF-16.\n"
        "\n"
        "Codes:\n";
    for (const skin::CheckCode& c : skin::AllCheckCodes()) {
        s += "  ";
        s += c.code;
        s += c.severity == skin::Severity::Error ? "  error    " : "  warning  ";
        s += c.summary;
        s += "\n";
    }
    // Drops the line break after the last code, or the one after "Codes:" if the table is empty.
    s.pop_back();
    return s;
}

// Owns the text that kLint.details merely views. It must stay above kLint and live as long as the
// program, or that view would dangle.
const std::string kLintDetails = LintDetails();

const SkinCommand kLint{
    "lint",
    "FILE.ui [--json] [--werror]",
    "Check a skin: missing or broken images, names, rectangles, state image sizes.",
    kLintDetails,
    RunLint,
};

// Adds the plural s for every count but one: "0 errors", "1 error", "2 errors".
std::string Counted(int n, const char* what)
{
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

void AppendJsonTextOrNull(std::string& out, bool present, std::u16string_view text)
{
    if (present)
        AppendJsonString(out, text);
    else
        out += "null";
}

// Builds an array with one object per finding, repeating the file path in each; no findings give
// "[]". The code is copied in unescaped, while the path, names, key and message go through
// AppendJsonString.
std::string JsonOf(const std::string& file, const std::vector<skin::Finding>& findings)
{
    std::string out = "[";
    const std::u16string fileText = skin::FromUtf8(file);
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const skin::Finding& f = findings[i];
        out += i == 0 ? "\n  {" : ",\n  {";
        out += "\"file\": ";
        AppendJsonString(out, fileText);
        out += ", \"window\": ";
        // The second argument is evaluated even when the index is kNoIndex, so FindingWindow has
        // to cope with a finding that has no window; the same holds for FindingControl below.
        AppendJsonTextOrNull(out, f.window != skin::kNoIndex, skin::FindingWindow(f));
        out += ", \"control\": ";
        AppendJsonTextOrNull(out, f.control != skin::kNoIndex, skin::FindingControl(f));
        out += ", \"key\": ";
        AppendJsonTextOrNull(out, !f.key.empty(), skin::FromUtf8(f.key));
        out += ", \"severity\": ";
        out += f.severity == skin::Severity::Error ? "\"error\"" : "\"warning\"";
        out += ", \"code\": \"";
        out += f.code;
        out += "\", \"message\": ";
        AppendJsonString(out, f.message);
        out += "}";
    }
    out += findings.empty() ? "]\n" : "\n]\n";
    return out;
}

int RunLint(const Args& args)
{
    std::string file;
    bool json = false, werror = false;
    // Options may stand before or after the file. A second file name or an unknown option starting
    // with "--" falls through to the usage error; an empty argument leaves file empty and is
    // caught after the loop.
    for (const std::string& a : args) {
        if (a == "--json")
            json = true;
        else if (a == "--werror")
            werror = true;
        else if (file.empty() && !a.starts_with("--"))
            file = a;
        else
            return UsageError(kLint);
    }
    if (file.empty())
        return UsageError(kLint);
    std::vector<skin::UnreadValue> unread;
    // The values the reader passed over are collected here and handed to CheckSkin along with the
    // model.
    if (const int rc = OpenSkinForCli(file, &unread); rc != kExitOk)
        return rc;

    // The decoders complain on stderr about the broken files they meet; the findings say it.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    draw::QtSkinImageReader images;
    const std::vector<skin::Finding> findings =
        skin::CheckSkin(skin::SnapshotOf(skin::TheSkinModel()), skin::SkinFolder(), images, unread);
    const int errors = skin::ErrorCount(findings);
    const int warnings = skin::WarningCount(findings);

    // Both formats are built whole and written once; the summary line belongs to the plain form
    // only, so that the JSON output stays a single array.
    std::string out;
    if (json) {
        out = JsonOf(file, findings);
    } else {
        for (const skin::Finding& f : findings)
            out += file + ": " + skin::ToUtf8(skin::FindingLine(f)) + "\n";
        out += file + ": " + Counted(errors, "error") + ", " + Counted(warnings, "warning") + "\n";
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    // The format has no effect on the exit code. No errors and two warnings give kExitOk, or
    // kExitError with --werror.
    return errors > 0 || (werror && warnings > 0) ? kExitError : kExitOk;
}

const SkinCommandRegistrar kRegisterLint{kLint};

}  // namespace
}  // namespace quillo::cli
