#pragma once

#include "platform/runtime/Error.h"

#include <QByteArray>
#include <QString>

namespace movra {

/// The file that was asked for does not exist.
class FileNotFoundError : public Error
{
public:
    using Error::Error;
};

/// The whole content of a file. Throws FileNotFoundError or Error. Safe on any thread.
QByteArray ReadFile(const QString& path);

/// Writes `path + ".tmp"` and renames it over the target, so the target is never half-written.
/// The folder must exist. Throws Error. Safe on any thread, for distinct paths.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

/// Renames a file over another in one step. Throws Error.
void ReplaceFile(const QString& source, const QString& target);

/// Creates a folder with its missing parents. Throws Error.
void CreateFolder(const QString& folder);

/// Creates the folder that `path` lies in. Throws Error.
void CreateParentFolder(const QString& path);

/// Joins two pieces of a path, adding a separator only where there is none.
QString CombinePath(const QString& first, const QString& second);

/// Replaces a leading "~/" by the user's home folder.
QString ExpandHome(const QString& path);

/// Whether an id from outside may name a file or folder: it is not ".." and holds no separator, drive or NUL.
bool IsSafePathPart(const QString& id);

/// Returns the id, or throws Error when it could lead a path out of its folder.
QString RequireSafePathPart(const QString& id);

} // namespace movra
