#pragma once

#include "ui/files/IFileDialogs.h"

#include <QDateTime>

namespace movra::ui {

class WindowFactory;
struct FileBrowserData;

/// The file dialogs of phones and tablets: a browser inside the application. For saving, the user picks only the
/// folder.
class FileDialogsMobile : public IFileDialogs
{
public:
    explicit FileDialogsMobile(WindowFactory& windowFactory) : _windowFactory(windowFactory) {}

    void OpenFilePanelAsync(const QString& title, const QString& directory, const ExtensionFilters& extensions,
                            bool multiselect, PathsCallback callback) override;
    void OpenFolderPanelAsync(const QString& title, const QString& directory, bool multiselect,
                              PathsCallback callback) override;
    void SaveFilePanelAsync(const QString& title, const QString& directory, const QString& defaultName,
                            const ExtensionFilters& extensions, PathCallback callback) override;

    /// The name of a file saved at that local time.
    static QString MakeFileName(const QDateTime& time, const ExtensionFilters& extensions);

protected:
    /// Opens the browser, as this platform's dialogs do.
    virtual void Show(FileBrowserData data);

    WindowFactory& _windowFactory;
};

} // namespace movra::ui
