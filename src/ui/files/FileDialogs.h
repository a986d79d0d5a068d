#pragma once

#include "ui/files/IFileDialogs.h"

#include <QObject>

namespace movra::ui {

/// What features call to choose a file or a folder. A callback runs only while its `owner` lives; after a cancelled
/// dialog it gets nothing (desktops) or does not run (phones).
class FileDialogs
{
public:
    explicit FileDialogs(IFileDialogs& platform) : _platform(platform) {}

    /// An empty `extension` offers every file.
    void OpenFile(QObject* owner, const QString& title, const QString& directory, const QString& extension,
                  bool multiselect, IFileDialogs::PathsCallback callback);
    void OpenFolder(QObject* owner, const QString& title, const QString& directory, bool multiselect,
                    IFileDialogs::PathsCallback callback);
    void SaveFile(QObject* owner, const QString& title, const QString& directory, const QString& defaultName,
                  const QString& extension, IFileDialogs::PathCallback callback);

private:
    IFileDialogs& _platform;
};

} // namespace movra::ui
