/*
 * Shows a file in the desktop's file manager by one of two routes. Reveal starts a command where
 * CommandFor has one for the platform, and otherwise sends a request over the session bus. Both
 * routes fall back to opening the file's folder.
 */
#include "slides/saved/FileRevealer.h"

#include "platform/system/IUrlOpener.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace movra::slides {

QStringList FileRevealer::CommandFor(PlatformKind platform, const QString& path)
{
    // Explorer expects backslashes: "C:/talks/a" is passed as "C:\talks\a". The replacement works
    // on a copy of the path.
    if (platform == PlatformKind::Windows)
        return {"explorer", "/select,", QString(path).replace('/', '\\')};
    if (platform == PlatformKind::MacOS)
        return {"open", "-R", path};
    return {};
}

void FileRevealer::Reveal(const QString& path)
{
    const QStringList command = CommandFor(_device.Kind(), path);
    if (command.isEmpty())
        AskFileManager(path);
    else if (!QProcess::startDetached(command.first(), command.mid(1)))
        OpenFolderOf(path);
}

void FileRevealer::AskFileManager(const QString& path)
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        OpenFolderOf(path);
        return;
    }
    QDBusMessage request = QDBusMessage::createMethodCall(
        "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1", "ShowItems");
    request << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();
    auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(request), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this, answer, path] {
        if (answer->isError())
            OpenFolderOf(path);
        // Deleted later, not at once, because the watcher is still emitting this signal.
        answer->deleteLater();
    });
}

void FileRevealer::OpenFolderOf(const QString& path)
{
    _urlOpener.Open(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

} // namespace movra::slides
