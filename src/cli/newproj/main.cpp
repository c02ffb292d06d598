// quillo-newproj: the New Visual C++ Project command for scripts. Same checks, dictionary and
// engine as the dialog, with the dialog's defaults; prints the project folder.

#include "newproj/engine/new_project.h"
#include "newproj/templates/resource_template_source.h"
#include "skin/input_check.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "usage: quillo-newproj --name NAME --location DIR [--vc 6|2003|2005|2008]\n"
    "                      [--database none|headers] [--activex] [--sockets]\n"
    "                      [--comments yes|no] [--gdiplus]\n";

int Usage(const char* problem)
{
    std::fprintf(stderr, "quillo-newproj: %s\n%s", problem, kUsage);
    return 2;
}

// One line whatever the names in it hold (a name with a line break shows it as \n).
int Refuse(const std::string& message)
{
    std::fprintf(stderr, "%s\n", skin::OneLine(message).c_str());
    return 1;
}

// Characters of UTF-8 text, as the dialog's edit counts them (one per character of the name).
std::size_t CharacterCount(std::string_view utf8)
{
    std::size_t n = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

}  // namespace

int main(int argc, char** argv)
{
    newproj::NewProjectChoices choices;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--name" || arg == "--location" || arg == "--vc" || arg == "--database" || arg == "--comments") {
            const char* v = value();
            if (!v)
                return Usage("an option lacks its value");
            const std::string_view val = v;
            if (arg == "--name") {
                choices.name = v;
            } else if (arg == "--location") {
                choices.location = v;
            } else if (arg == "--vc") {
                if (val == "6") choices.version = newproj::VcVersion::Vc60;
                else if (val == "2003") choices.version = newproj::VcVersion::Vc71;
                else if (val == "2005") choices.version = newproj::VcVersion::Vc80;
                else if (val == "2008") choices.version = newproj::VcVersion::Vc90;
                else return Usage("--vc takes 6, 2003, 2005 or 2008");
            } else if (arg == "--database") {
                if (val == "none") choices.databaseHeaders = false;
                else if (val == "headers") choices.databaseHeaders = true;
                else return Usage("--database takes none or headers");
            } else {
                if (val == "yes") choices.comments = true;
                else if (val == "no") choices.comments = false;
                else return Usage("--comments takes yes or no");
            }
        } else if (arg == "--activex") {
            choices.activeX = true;
        } else if (arg == "--sockets") {
            choices.sockets = true;
        } else if (arg == "--gdiplus") {
            choices.gdiplus = true;
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else {
            return Usage("unknown argument");
        }
    }

    // The dialog's edit takes no more than 64 characters; here the limit is a refusal.
    if (CharacterCount(choices.name) > 64)
        return Refuse("The project name is longer than 64 characters.");
    if (const std::string refusal = newproj::PrepareProjectFolder(choices); !refusal.empty())
        return Refuse(refusal);

    std::unique_ptr<newproj::CProjectGenerator> generator = newproj::MakeResourceProjectGenerator();
    if (const std::string failure = newproj::GenerateProject(*generator, choices); !failure.empty())
        return Refuse(failure);
    std::printf("%s\n", generator->ProjectFolder().c_str());
    return 0;
}
