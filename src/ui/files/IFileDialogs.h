#pragma once

#include <QStringList>

#include <functional>

namespace movra::ui {

/// A named set of file extensions, each with or without its dot.
struct ExtensionFilter
{
    QString Name;
    QStringList Extensions;

    bool operator==(const ExtensionFilter&) const = default;
};

using ExtensionFilters = QList<ExtensionFilter>;

/// A copy in which every extension has exactly one dot and occurs once in its filter.
ExtensionFilters Normalized(ExtensionFilters filters);

/// The dialogs that choose files and folders on one kind of platform. All paths are full paths.
class IFileDialogs
{
public:
    using PathsCallback = std::function<void(const QStringList&)>;
    using PathCallback = std::function<void(const QString&)>;

    virtual ~IFileDialogs() = default;

    /// These three would block the main loop, and no platform offers them: they throw.
    QStringList OpenFilePanel(const QString& title, const QString& directory, const ExtensionFilters& extensions,
                              bool multiselect);
    QStringList OpenFolderPanel(const QString& title, const QString& directory, bool multiselect);
    QString SaveFilePanel(const QString& title, const QString& directory, const QString& defaultName,
                          const ExtensionFilters& extensions);

    /// A cancelled dialog answers with nothing on desktops, and does not answer on phones.
    virtual void OpenFilePanelAsync(const QString& title, const QString& directory, const ExtensionFilters& extensions,
                                    bool multiselect, PathsCallback callback) = 0;
    virtual void OpenFolderPanelAsync(const QString& title, const QString& directory, bool multiselect,
                                      PathsCallback callback) = 0;
    virtual void SaveFilePanelAsync(const QString& title, const QString& directory, const QString& defaultName,
                                    const ExtensionFilters& extensions, PathCallback callback) = 0;
};

} // namespace movra::ui
