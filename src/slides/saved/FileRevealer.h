#pragma once

#include "platform/system/IDevice.h"

namespace movra {
class IUrlOpener;
}

namespace movra::slides {

/// Shows a file, selected, in the desktop's file manager; where none answers, its folder is opened.
class FileRevealer : public QObject
{
public:
    FileRevealer(IDevice& device, IUrlOpener& urlOpener) : _device(device), _urlOpener(urlOpener) {}

    /// The program and its arguments, of which the path is exactly one. Empty where the session bus is asked instead.
    static QStringList CommandFor(PlatformKind platform, const QString& path);

    void Reveal(const QString& path);

private:
    void AskFileManager(const QString& path);
    void OpenFolderOf(const QString& path);

    IDevice& _device;
    IUrlOpener& _urlOpener;
};

} // namespace movra::slides
