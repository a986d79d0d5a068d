/*
 * Builds the paths of the user's folders from Qt's standard locations. Nothing is created, so a
 * caller that writes must make the folder first.
 */
#include "platform/system/SystemPaths.h"

#include "platform/runtime/Assets.h"

#include <QDir>
#include <QStandardPaths>

namespace movra::SystemPaths {

QString DataRoot()
{
    // The generic location leaves out the application's name, which is why the folder is added by
    // hand.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Movra";
}

QString ConfigRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Movra";
}

QString Cache()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
}

QString Documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString Desktop()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString PackedRoot()
{
    // Cleaning removes a trailing separator.
    return QDir::cleanPath(AssetPath());
}

} // namespace movra::SystemPaths
