#pragma once

#include "content/records/TextMap.h"
#include "platform/runtime/Task.h"

#include <QDateTime>

namespace movra::core {
class IDirectoryPath;
}

namespace movra::content {

/// The books status file: when each remote document was downloaded, and when each course was last opened, in UTC.
/// A change is saved at once, except that those which follow it within a second are saved together.
class BooksCacheManager
{
public:
    explicit BooksCacheManager(core::IDirectoryPath& directoryPath);
    ~BooksCacheManager();

    /// Reads the file. A damaged one is logged and counts as empty.
    Task<> Init();
    bool IsDataLoaded() const { return _isLoaded; }

    /// Records that the object was downloaded just now.
    void SetBookModifiedDate(const QString& bookPath);
    /// Null when it is not known.
    QDateTime GetModifiedDate(const QString& bookPath) const;
    bool IsBookUpToDate(const QString& bookPath, const QDateTime& newModifiedDate) const;

    /// Drops the download times of the keys that hold this text, since their copies are gone or older now.
    void ForgetModifiedDates(const QString& partOfKey);

    void SetLastOpenDate(const QString& id);
    /// A text that sorts by time; "0001-01-01 00:00:00Z" for a course that was never opened.
    QString GetLastOpenedDate(const QString& id) const;

private:
    Task<> LoadLocalData();
    void SaveSoon();
    Task<> SaveWhileChanging();
    void SaveLocalData();

    QString _path;
    TextMap _modifiedDates;
    TextMap _lastOpenDates;
    bool _isLoaded = false;
    bool _hasChanges = false;
    Task<> _saving;
};

} // namespace movra::content
