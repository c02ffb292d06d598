#pragma once
// Helpers of the wizard tests: the built plug-in loaded through the host, a project whose
// configurations record what a wizard adds, and page controls found by id.

#include "wizard/host/build_automation.h"
#include "wizard/host/wizard_host.h"
#include "../newproj/test_support.h"

#include <QAbstractButton>
#include <QComboBox>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace wizard_test {

inline constexpr const char* kTavriskType = "MFC AppWizard (exe - Tavrisk)";

// The TavriskWiz module as built, loaded when it is not.
inline appwiz::LoadedWizard& Tavrisk()
{
    // The host is a shared instance, so a module loaded by one test is found again by the next and
    // not loaded twice.
    appwiz::CWizardHost& host = appwiz::CWizardHost::Instance();
    if (!host.FindProjectType(kTavriskType)) {
        const std::string problem = host.Load(QUILLO_TAVRISKWIZ_MODULE);
        EXPECT_EQ(problem, "");
    }
    appwiz::LoadedWizard* loaded = host.FindProjectType(kTavriskType);
    // EXPECT_EQ above only records a failure and carries on; the throw stops a null pointer from
    // being dereferenced. ASSERT macros can't be used in a function that returns a value.
    if (!loaded)
        throw std::runtime_error("TavriskWiz could not be loaded");
    return *loaded;
}

template <class W>
W* Control(QWidget* page, int id)
{
    // Controls are looked up by object name, the id in decimal, so id 1001 matches "1001", at any
    // depth below the page. A null page or a widget of another type gives null and a recorded
    // failure, so callers must test the result.
    W* w = page ? page->findChild<W*>(QString::number(id)) : nullptr;
    EXPECT_NE(w, nullptr) << "control " << id;
    return w;
}

inline void Check(QWidget* page, int id, bool on = true)
{
    if (auto* b = Control<QAbstractButton>(page, id))
        b->setChecked(on);
}

// A project whose configurations record the settings added to them, by tool.
class RecordingProject : public IBuildProject {
public:
    struct Config {
        std::string name;
        std::map<std::string, std::vector<std::string>> settings;  // tool -> settings, in order
    };
    // Picks the one step of the walk that returns kFailed.
    enum class Failure { None, Configurations, Enumerator, NextFails };

    explicit RecordingProject(std::vector<std::string> names, Failure failure = Failure::None)
        : failure_(failure)
    {
        for (std::string& n : names)
            configs.push_back({std::move(n), {}});
    }

    int Configurations(std::unique_ptr<IConfigurations>& out) override
    {
        if (failure_ == Failure::Configurations)
            return appwiz::kFailed;
        out = std::make_unique<Collection>(*this);
        return appwiz::kOk;
    }

    std::vector<Config> configs;
    // Counted in the destructors: a full walk over two configurations that drops everything ends
    // at 4, and a failed NewEnum leaves 1.
    int released = 0;  // interfaces let go by the wizard

private:
    struct Ref : IConfiguration {
        Ref(RecordingProject& p, Config& c) : p(p), c(c) {}
        ~Ref() override { ++p.released; }
        int Name(std::string& name) const override { name = c.name; return appwiz::kOk; }
        int AddToolSettings(const std::string& tool, const std::string& s, const std::variant<std::monostate>&) override
        {
            // operator[] creates the tool's list on first use; repeated settings are kept, in call
            // order.
            c.settings[tool].push_back(s);
            return appwiz::kOk;
        }
        RecordingProject& p;
        // Refers into the configs vector, so configs must not grow while a Ref is alive.
        Config& c;
    };
    struct Enum : IEnumConfigurations {
        explicit Enum(RecordingProject& p) : p(p) {}
        ~Enum() override { ++p.released; }
        int Next(std::unique_ptr<IConfiguration>& out) override
        {
            if (p.failure_ == Failure::NextFails)
                return appwiz::kFailed;
            if (i >= p.configs.size())
                return appwiz::kNoMore;
            // Each enumerator keeps its own position, so a new one starts again at the first
            // configuration.
            out = std::make_unique<Ref>(p, p.configs[i++]);
            return appwiz::kOk;
        }
        RecordingProject& p;
        std::size_t i = 0;
    };
    struct Collection : IConfigurations {
        explicit Collection(RecordingProject& p) : p(p) {}
        ~Collection() override { ++p.released; }
        int NewEnum(std::unique_ptr<IEnumConfigurations>& out) override
        {
            if (p.failure_ == Failure::Enumerator)
                return appwiz::kFailed;
            out = std::make_unique<Enum>(p);
            return appwiz::kOk;
        }
        RecordingProject& p;
    };
    Failure failure_;
};

}  // namespace wizard_test
