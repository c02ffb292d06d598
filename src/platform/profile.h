#pragma once
// The application profile: QSettings("Brenmor", "Quillo") (the registry key on Windows). It
// holds only the recent-file list; nothing else persists between runs.

#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

namespace platform {

// The profile store. Tests point QSettings at a scratch folder (QSettings::setPath) or turn on
// QStandardPaths' test mode before the first call, so the user's profile is never touched.
std::unique_ptr<QSettings> OpenProfile();

// The most-recently-used file list, kept in the profile under "Recent File List" as
// File1..FileN, the newest first.
class RecentFileList {
public:
    static constexpr int kDefaultSize = 4;

    explicit RecentFileList(int size = kDefaultSize);

    int size() const { return size_; }
    const QStringList& files() const { return files_; }

    // Reads the list from the profile (entries beyond the size and empty ones are dropped).
    void Load();
    // Writes the list to the profile; called after every change so a crash loses nothing.
    void Save() const;

    // Moves `path` to the front (adding it when new) and drops the oldest beyond the size.
    void Add(const QString& path);
    // Drops the entry at `index` (0 is the newest); out-of-range indexes change nothing.
    void Remove(int index);

    // The menu text of entry `index`: "&1 path".
    QString MenuText(int index) const;

private:
    int size_;
    QStringList files_;
};

}  // namespace platform
