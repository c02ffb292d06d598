/*
 * Serves project templates by name from one folder. The constructor indexes the folder's files
 * once under TemplateKey; Read looks a name up through the same key and loads the bytes anew on
 * each call.
 */
#include "resource_template_source.h"

#include <QDir>
#include <QFile>

namespace newproj {

ResourceTemplateSource::ResourceTemplateSource(const QString& folder)
{
    const QDir dir(folder);
    // emplace keeps the first file when two names fold to one key.
    for (const QString& name : dir.entryList(QDir::Files))
        byKey_.emplace(TemplateKey(name.toStdString()), dir.filePath(name));
}

std::optional<std::string> ResourceTemplateSource::Read(std::string_view name) const
{
    const auto it = byKey_.find(TemplateKey(name));
    if (it == byKey_.end())
        return std::nullopt;
    QFile file(it->second);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

std::unique_ptr<CProjectGenerator> MakeResourceProjectGenerator()
{
    return std::make_unique<CProjectGenerator>(std::make_unique<ResourceTemplateSource>());
}

}  // namespace newproj
