/*
 * Reads, writes and replaces whole files, creates folders, and joins and checks pieces of paths.
 * Failures of the file system surface as Error with the path in the message. WriteFileAtomically
 * builds on ReplaceFile, and CreateParentFolder on CreateFolder.
 */
#include "platform/system/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace movra {

namespace {

// Passing UTF-16 lets the library convert to the system's own encoding, so names outside ASCII
// survive on Windows too.
std::filesystem::path NativePath(const QString& path)
{
    return path.toStdU16String();
}

} // namespace

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // Checked apart from opening, so that a caller can tell a missing file from an unreadable one.
    if (!file.exists())
        throw FileNotFoundError("Can't find file at " + path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("Can't open " + path + ": " + file.errorString());
    QByteArray bytes = file.readAll();
    // After a failure readAll returns what it got so far, so only the error state tells a partial
    // result from a whole one.
    if (file.error() != QFile::NoError)
        throw Error("Can't read " + path + ": " + file.errorString());
    return bytes;
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    QFile temporary(path + ".tmp");
    // NewOnly refuses an existing file, so the remains of an interrupted write must go first.
    temporary.remove();
    if (!temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw Error("Can't write " + path + ": " + temporary.errorString());
    try {
        // Flushing here brings a full disk to light while it can still be reported, before the
        // target is touched.
        if (temporary.write(bytes) != bytes.size() || !temporary.flush())
            throw Error("Can't write " + path + ": " + temporary.errorString());
        // Windows doesn't rename a file that is still open.
        temporary.close();
        ReplaceFile(temporary.fileName(), path);
    } catch (const Error&) {
        // The member function gives up when what is still buffered cannot be written.
        QFile::remove(temporary.fileName());
        throw;
    }
}

void ReplaceFile(const QString& source, const QString& target)
{
    std::error_code failure;
    // Unlike QFile::rename, this replaces an existing target.
    std::filesystem::rename(NativePath(source), NativePath(target), failure);
    if (failure)
        throw Error("Can't replace " + target + ": " + QString::fromStdString(failure.message()));
}

void CreateFolder(const QString& folder)
{
    std::error_code failure;
    std::filesystem::create_directories(NativePath(QDir::cleanPath(folder)), failure);
    if (failure)
        throw Error("Can't create " + folder + ": " + QString::fromStdString(failure.message()));
}

void CreateParentFolder(const QString& path)
{
    CreateFolder(QFileInfo(path).absolutePath());
}

QString CombinePath(const QString& first, const QString& second)
{
    // An empty piece adds no separator: "" and "a" give "a", not the absolute "/a".
    if (first.isEmpty() || second.isEmpty() || first.endsWith('/') || second.startsWith('/'))
        return first + second;
    return first + '/' + second;
}

QString ExpandHome(const QString& path)
{
    // Dropping only the "~" keeps the separator: "~/x" becomes the home folder followed by "/x". A
    // bare "~" stays as it is.
    return path.startsWith("~/") ? QDir::homePath() + path.mid(1) : path;
}

bool IsSafePathPart(const QString& id)
{
    // Catches "C:" and "C:x", which Windows resolves against a drive even without a separator.
    const bool namesDrive = id.size() >= 2 && id[1] == ':' && id[0].isLetter();
    return id != ".." && !namesDrive && !id.contains('/') && !id.contains('\\') && !id.contains(QChar::Null);
}

QString RequireSafePathPart(const QString& id)
{
    // A NUL would cut the message short where it is read as a C string.
    if (!IsSafePathPart(id))
        throw Error("'" + QString(id).replace(QChar::Null, ' ') + "' can't be part of a path");
    return id;
}

} // namespace movra
