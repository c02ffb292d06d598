/*
 * Keeps a bounded list of recent files, newest first, and mirrors it in the profile. Add and
 * Remove change the list in memory and save it at once, while Load replaces it with what is
 * stored. Each load or save opens its own settings object.
 */
#include "platform/profile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace platform {
namespace {

const char* const kSection = "Recent File List";

QString keyOf(int index) { return QStringLiteral("File%1").arg(index + 1); }

// Two spellings of one file are one entry.
QString canonical(const QString& path)
{
    // The path is made absolute first, so a relative name is resolved against the current
    // directory at the time of the call.
    const QString abs = QFileInfo(path).absoluteFilePath();
    return abs.isEmpty() ? path : QDir::cleanPath(abs);
}

}  // namespace

std::unique_ptr<QSettings> OpenProfile()
{
    return std::make_unique<QSettings>(QStringLiteral("Brenmor"), QStringLiteral("Quillo"));
}

RecentFileList::RecentFileList(int size) : size_(size > 0 ? size : 1) {}

void RecentFileList::Load()
{
    files_.clear();
    auto settings = OpenProfile();
    settings->beginGroup(QLatin1String(kSection));
    for (int i = 0; i < size_; ++i) {
        const QString path = settings->value(keyOf(i)).toString();
        if (!path.isEmpty() && !files_.contains(path))
            files_ << path;
    }
    settings->endGroup();
}

void RecentFileList::Save() const
{
    auto settings = OpenProfile();
    settings->beginGroup(QLatin1String(kSection));
    for (int i = 0; i < size_; ++i) {
        // Slots past the end are removed: a list shrunk from 4 to 3 must not leave an old File4
        // for Load to bring back.
        if (i < files_.size())
            settings->setValue(keyOf(i), files_[i]);
        else
            settings->remove(keyOf(i));
    }
    settings->endGroup();
    settings->sync();
}

void RecentFileList::Add(const QString& path)
{
    if (path.isEmpty())
        return;
    const QString entry = canonical(path);
    // Removing before prepending moves a known file to the front instead of listing it twice.
    files_.removeAll(entry);
    files_.prepend(entry);
    while (files_.size() > size_)
        files_.removeLast();
    Save();
}

void RecentFileList::Remove(int index)
{
    if (index < 0 || index >= files_.size())
        return;
    files_.removeAt(index);
    Save();
}

QString RecentFileList::MenuText(int index) const
{
    if (index < 0 || index >= files_.size())
        return {};
    // The path goes in last, so a "%1" inside it is not taken for a placeholder.
    return QStringLiteral("&%1 %2").arg(index + 1).arg(QDir::toNativeSeparators(files_[index]));
}

}  // namespace platform
