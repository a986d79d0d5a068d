#pragma once

#include "ui/files/IFileDialogs.h"

namespace movra::test {

/// Answers every dialog at once with `answer`; an empty one is a cancelled dialog. Bind it as `ui::IFileDialogs`.
struct FakeFileDialogs : ui::IFileDialogs
{
    void OpenFilePanelAsync(const QString&, const QString& directory, const ui::ExtensionFilters&, bool,
                            PathsCallback callback) override
    {
        OpenFolderPanelAsync({}, directory, false, callback);
    }

    void OpenFolderPanelAsync(const QString&, const QString& directory, bool, PathsCallback callback) override
    {
        startFolders.append(directory);
        callback(answer);
    }

    void SaveFilePanelAsync(const QString&, const QString& directory, const QString&, const ui::ExtensionFilters&,
                            PathCallback callback) override
    {
        startFolders.append(directory);
        callback(answer.value(0));
    }

    QStringList answer;
    QStringList startFolders;
};

} // namespace movra::test
