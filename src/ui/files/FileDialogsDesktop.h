#pragma once

#include "ui/files/IFileDialogs.h"
#include "ui/windows/WindowFactory.h"

#include <QUrl>

namespace movra::ui {

/// Qt's file and folder dialogs: the desktop's own where a platform theme supplies them.
class FileDialogsDesktop : public IFileDialogs
{
public:
    explicit FileDialogsDesktop(WindowFactory& windowFactory) : _windowFactory(windowFactory) {}

    void OpenFilePanelAsync(const QString& title, const QString& directory, const ExtensionFilters& extensions,
                            bool multiselect, PathsCallback callback) override;
    void OpenFolderPanelAsync(const QString& title, const QString& directory, bool multiselect,
                              PathsCallback callback) override;
    void SaveFilePanelAsync(const QString& title, const QString& directory, const QString& defaultName,
                            const ExtensionFilters& extensions, PathCallback callback) override;

private:
    WindowFactory& _windowFactory;
};

/// What one of Qt's dialogs is to ask, as the properties that it is given.
struct DesktopDialogRequest
{
    bool PicksFolder = false;
    QVariantMap Properties;
    IFileDialogs::PathsCallback Callback;
};

/// Holds one of Qt's dialogs, and keeps the application from input until it has answered.
class DesktopDialogWindow : public Window<DesktopDialogRequest>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* fileDialog MEMBER _fileDialog)
    Q_PROPERTY(QObject* folderDialog MEMBER _folderDialog)

public:
    DesktopDialogWindow() { _animateWindow = false; }

    Q_INVOKABLE void Answer(const QList<QUrl>& chosen);
    void Close() override;

protected:
    void Init() override;

private:
    QPointer<QObject> _fileDialog;
    QPointer<QObject> _folderDialog;
    QStringList _paths;
};

} // namespace movra::ui
