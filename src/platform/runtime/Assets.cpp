/*
 * Resolves against the executable's directory, not the working directory; `cleanPath` folds the
 * `..` textually.
 */
#include "platform/runtime/Assets.h"

#include <QCoreApplication>
#include <QDir>

namespace movra {

QString AssetPath(const QString& relativePath)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/movra/" + relativePath);
}

} // namespace movra
