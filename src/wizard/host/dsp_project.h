#pragma once
// The Visual C++ 6.0 project the host makes: its two configurations with their build settings,
// its files in the three groups, the automation a wizard uses to add settings, and the .dsp and
// .dsw texts. Standard C++ only.

#include "build_automation.h"

#include <string>
#include <vector>

namespace appwiz {

class CDspProject : public IBuildProject {
public:
    struct Configuration {
        std::string name;                // "Root - Win32 Release"
        bool debug = false;
        std::vector<std::string> cpp;    // settings added for "cl.exe"
        std::vector<std::string> link;   // settings added for "link.exe"
        std::vector<std::pair<std::string, std::string>> otherTools;  // (tool, settings), not written
    };

    // `root`: the project name; `sharedMfc`: the framework as a shared DLL; `languageId`: the
    // resource language (0x409 for U.S. English).
    CDspProject(std::string root, bool sharedMfc, unsigned languageId);

    // A generated file (relative to the project folder, either separator); `resource`: the file
    // list's ":" flag. Files whose type fits no group are not part of a project.
    void AddFile(const std::string& relative, bool resource);

    int Configurations(std::unique_ptr<IConfigurations>& configurations) override;

    const std::vector<Configuration>& ConfigurationList() const { return configurations_; }
    // CR LF text, 8-bit as the project's other files.
    std::string ProjectText() const;
    std::string WorkspaceText() const;

private:
    enum class Group { Source, Header, Resource };
    std::string root_;
    bool sharedMfc_;
    unsigned languageId_;
    std::vector<Configuration> configurations_;
    std::vector<std::pair<Group, std::string>> files_;  // group, path with "\" separators
};

}  // namespace appwiz
