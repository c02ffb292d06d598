#pragma once
// quillo-appwiz without a window: the same pages driven by the options of its command line.

#include <string>
#include <vector>

namespace appwiz {

struct CommandLine {
    bool help = false;
    bool window = true;         // no --type: the host's window
    std::vector<std::string> pluginFolders;
    std::string type;
    std::string name;
    bool nameGiven = false;
    std::string location;
    bool locationGiven = false;
    std::string language;       // "German", ...; empty: the page's default
    std::string database;       // "none" | "headers"
    bool activeX = false;
    bool sockets = false;
    std::string comments;       // "yes" | "no"
    std::string mfc;            // "shared" | "static"
    bool gdiplus = false;
};

extern const char* const kUsage;

// Parses the arguments (without the program's name); empty, or the usage problem.
std::string ParseCommandLine(const std::vector<std::string>& args, CommandLine& line);

// Runs the wizard of `line.type` as a user would, the options set on its page: the project
// folder, or empty with `error` set.
std::string RunWithoutWindow(const CommandLine& line, std::string& error);

// The plug-in folder of an installed host (and of the build tree): <prefix>/<libdir>/quillo/appwiz.
std::string InstalledPluginFolder();

}  // namespace appwiz
