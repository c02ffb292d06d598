/*
 * Drives the project wizard from command-line options instead of a window. ParseCommandLine fills
 * a CommandLine and checks which options go together; RunWithoutWindow then finds the project
 * type, walks its pages with Next and Finish, sets the options on the page that has the controls,
 * and generates. Problems travel back as text: the parser returns it, the run puts it in `error`
 * and returns an empty folder.
 */
#include "command_line.h"

#include "wizard_host.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QRadioButton>

#include <cstdio>

namespace appwiz {

const char* const kUsage =
    "usage: quillo-appwiz [--plugins DIR]    # the wizard host's window\n"
    "       quillo-appwiz [--plugins DIR] --type TYPE --name NAME --location DIR\n"
    "                     [--language Chinese|German|Spanish|French|Italian|English]\n"
    "                     [--database none|headers] [--activex] [--sockets]\n"
    "                     [--comments yes|no] [--mfc shared|static] [--gdiplus]\n"
    "   TYPE: a project type, such as \"MFC AppWizard (exe - Tavrisk)\"\n";

// Stops at the first problem, leaving in `line` whatever was read before it. A repeated option
// overwrites the earlier value, except --plugins, which adds a folder each time.
std::string ParseCommandLine(const std::vector<std::string>& args, CommandLine& line)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as it stands and moves `i` past it, so the loop does not read it
        // as an option. A value beginning with dashes is therefore accepted as a value.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size())
                return false;
            into = args[++i];
            return true;
        };
        // Matches exactly, case included. For "--mfc both" the text returned is "--mfc takes
        // shared or static".
        auto choice = [&](std::string& into, std::initializer_list<const char*> allowed) -> std::string {
            if (!value(into))
                return a + " lacks its value";
            for (const char* ok : allowed)
                if (into == ok)
                    return {};
            std::string list;
            for (const char* ok : allowed)
                list += (list.empty() ? "" : " or ") + std::string(ok);
            return a + " takes " + list;
        };
        std::string problem;
        if (a == "--help" || a == "-h") {
            line.help = true;
        } else if (a == "--plugins") {
            std::string folder;
            if (!value(folder))
                return "--plugins lacks its folder";
            line.pluginFolders.push_back(folder);
        } else if (a == "--type") {
            if (!value(line.type))
                return "--type lacks its value";
            line.window = false;
        } else if (a == "--name") {
            if (!value(line.name))
                return "--name lacks its value";
            line.nameGiven = true;
        } else if (a == "--location") {
            if (!value(line.location))
                return "--location lacks its value";
            line.locationGiven = true;
        } else if (a == "--language") {
            problem = choice(line.language, {"Chinese", "German", "Spanish", "French", "Italian", "English"});
        } else if (a == "--database") {
            problem = choice(line.database, {"none", "headers"});
        } else if (a == "--comments") {
            problem = choice(line.comments, {"yes", "no"});
        } else if (a == "--mfc") {
            problem = choice(line.mfc, {"shared", "static"});
        } else if (a == "--activex") {
            line.activeX = true;
        } else if (a == "--sockets") {
            line.sockets = true;
        } else if (a == "--gdiplus") {
            line.gdiplus = true;
        } else {
            return "unknown argument \"" + a + "\"";
        }
        if (!problem.empty())
            return problem;
    }
    // Help wins over the combination checks below, but an unknown argument before or after it has
    // already returned from the loop.
    if (line.help)
        return {};
    // nameGiven and locationGiven record that an option was present, so an empty --name still
    // counts here and is not mistaken for a missing one.
    const bool pageOptions = line.nameGiven || line.locationGiven || !line.language.empty() || !line.database.empty() ||
                             line.activeX || line.sockets || !line.comments.empty() || !line.mfc.empty() || line.gdiplus;
    if (line.window && pageOptions)
        return "the project's options need --type";
    if (!line.window && (!line.nameGiven || !line.locationGiven))
        return "--type needs --name and --location";
    return {};
}

std::string InstalledPluginFolder()
{
    // The program is in <prefix>/bin, the plug-ins in <prefix>/<libdir>/quillo/appwiz.
    QString prefix = QCoreApplication::applicationDirPath();
    // Climbs one level for each component of QUILLO_BINDIR: "bin" has no slash and gives one
    // "/..", "a/bin" gives two.
    for (qsizetype i = 0, n = QStringLiteral(QUILLO_BINDIR).count(QLatin1Char('/')) + 1; i < n; ++i)
        prefix += QStringLiteral("/..");
    return QDir::cleanPath(prefix + QStringLiteral("/" QUILLO_APPWIZ_PLUGIN_SUBDIR)).toStdString();
}

namespace {

// Sets a control of the page shown, found by its id, as a user would.
template <typename T>
T* Control(CAppWizStepDlg* page, int id)
{
    // Controls are looked up by objectName, which holds the numeric id as text. A null page or a
    // control of another type gives null.
    return page ? page->findChild<T*>(QString::number(id)) : nullptr;
}

// Returns empty on success, or the first problem. Options not given are left alone, so the page
// keeps its own defaults.
std::string SetPageOptions(CAppWizStepDlg* page, const CommandLine& line)
{
    auto click = [&](int id) -> std::string {
        auto* button = Control<QAbstractButton>(page, id);
        if (!button)
            return "the wizard's page has no control " + std::to_string(id) + " for this option";
        button->setChecked(true);
        return {};
    };
    auto tick = [&](int id, bool on) -> std::string {
        if (!on)
            return {};
        return click(id);
    };
    if (!line.language.empty()) {
        auto* list = Control<QComboBox>(page, 1001);
        if (!list)
            return "the wizard's page has no language list";
        int found = -1;
        // A prefix match, so a list text may go on after the language's name; case is ignored and
        // the last match is taken.
        for (int i = 0; i < list->count(); ++i)
            if (list->itemText(i).startsWith(QString::fromStdString(line.language), Qt::CaseInsensitive))
                found = i;
        if (found < 0)
            return "the wizard offers no language \"" + line.language + "\"";
        list->setCurrentIndex(found);
    }
    // The whole list is built before the loop runs, so the clicks after a failing one still
    // happen; only the first problem is returned. A value picks one id of a pair, such as 1009 for
    // "static" and otherwise 1008.
    for (const std::string& problem :
         {line.database.empty() ? std::string() : click(line.database == "headers" ? 1003 : 1002),
          tick(1004, line.activeX), tick(1005, line.sockets),
          line.comments.empty() ? std::string() : click(line.comments == "no" ? 1007 : 1006),
          line.mfc.empty() ? std::string() : click(line.mfc == "static" ? 1009 : 1008), tick(1010, line.gdiplus)})
        if (!problem.empty())
            return problem;
    return {};
}

}  // namespace

std::string RunWithoutWindow(const CommandLine& line, std::string& error)
{
    LoadedWizard* wizard = CWizardHost::Instance().FindProjectType(line.type);
    if (!wizard) {
        std::string offered;
        for (const LoadedWizard& w : CWizardHost::Instance().Wizards())
            offered += (offered.empty() ? "" : ", ") + ("\"" + w.version.productName + "\"");
        error = "There is no project type \"" + line.type + "\"; offered: " + (offered.empty() ? "none" : offered) + ".";
        return {};
    }
    CAppWizRun run(*wizard);
    run.SetFirstPage(line.name, line.location);
    // The host's first page, then every custom page: the options are set on the page that has
    // their controls (the wizard's one options page).
    bool optionsSet = false;
    // LastStep is reached by the last Next, so a final options page is also handled inside the
    // loop; Finish below then leaves it.
    while (run.Step() < run.LastStep()) {
        const CAppWizRun::StepResult r = run.Next();
        if (!r.moved) {
            error = r.message.empty() ? "The wizard's page refused the options." : r.message;
            return {};
        }
        // Control 1001, the language list, marks the options page. The options are set right after
        // arriving, before the next Next or Finish leaves the page and can refuse them.
        if (!optionsSet && run.Page() && run.Page()->findChild<QWidget*>(QStringLiteral("1001"))) {
            if (std::string problem = SetPageOptions(run.Page(), line); !problem.empty()) {
                error = problem;
                return {};
            }
            optionsSet = true;
        }
    }
    if (const CAppWizRun::StepResult r = run.Finish(); !r.moved) {
        error = r.message.empty() ? "The wizard's page refused the options." : r.message;
        return {};
    }
    // Checked before Generate, so options that found no page end the run without a project instead
    // of being dropped silently.
    if (!optionsSet && (!line.language.empty() || !line.database.empty() || line.activeX || line.sockets ||
                        !line.comments.empty() || !line.mfc.empty() || line.gdiplus)) {
        error = "The project type \"" + line.type + "\" has no page for these options.";
        return {};
    }
    const GenerationResult result = run.Generate();
    if (!result.error.empty()) {
        error = result.error;
        return {};
    }
    return result.projectFolder;
}

}  // namespace appwiz
