#include "ui/files/ExternalFileOpener.h"

#include <QDebug>

namespace movra::ui {

bool ExternalFileOpener::OpenFile(const QString& path)
{
    qInfo().noquote() << "path =" << path;
    // On Android, Qt's opener hands a file URL to the system's viewer; iOS takes the bare path.
    QUrl url = QUrl::fromLocalFile(path);
    if (_device.Kind() == PlatformKind::IOS)
        url.setScheme({});
    return _urlOpener.Open(url);
}

} // namespace movra::ui
