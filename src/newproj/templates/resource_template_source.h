#pragma once
// The template set as the program carries it: Qt resources under ":/templates/".

#include "newproj/engine/project_generator.h"

#include <QString>

#include <map>
#include <memory>

namespace newproj {

class ResourceTemplateSource : public TemplateSource {
public:
    explicit ResourceTemplateSource(const QString& folder = QStringLiteral(":/templates"));
    std::optional<std::string> Read(std::string_view name) const override;

private:
    std::map<std::string, QString> byKey_;  // case-folded name -> resource path
};

// The generator the application and quillo-newproj use, reading the embedded templates.
std::unique_ptr<CProjectGenerator> MakeResourceProjectGenerator();

}  // namespace newproj
