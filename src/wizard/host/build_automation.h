#pragma once
// The IDE's project automation, as much as a wizard uses: a project, its configurations
// collection and that collection's enumerator, and a configuration with its name and its tool
// settings. Results are codes as the automation returns them: 0 success, 1 "no more" from an
// enumerator, negative a failure. Interfaces handed out are owned by the caller, so releasing
// one is letting it go.

#include <memory>
#include <string>
#include <variant>

namespace appwiz {
inline constexpr int kOk = 0;
inline constexpr int kNoMore = 1;
inline constexpr int kFailed = -1;
}  // namespace appwiz

class IConfiguration {
public:
    virtual ~IConfiguration() = default;
    virtual int Name(std::string& name) const = 0;
    // Adds `settings` to the tool's settings ("link.exe", "cl.exe"); `reserved` stays empty.
    virtual int AddToolSettings(const std::string& tool, const std::string& settings,
                                const std::variant<std::monostate>& reserved) = 0;
};

class IEnumConfigurations {
public:
    virtual ~IEnumConfigurations() = default;
    // The next configuration, or kNoMore at the end.
    virtual int Next(std::unique_ptr<IConfiguration>& configuration) = 0;
};

class IConfigurations {
public:
    virtual ~IConfigurations() = default;
    virtual int NewEnum(std::unique_ptr<IEnumConfigurations>& enumerator) = 0;
};

class IBuildProject {
public:
    virtual ~IBuildProject() = default;
    virtual int Configurations(std::unique_ptr<IConfigurations>& configurations) = 0;
};
