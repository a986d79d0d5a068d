#pragma once

#include "platform/runtime/Task.h"
#include "platform/system/Files.h"

#include <functional>

namespace movra::core {

/// Reads and writes local files. Every write replaces its target in one step, and text is UTF-8.
/// Operations on one path run in the order of their calls, and a write completes even when its caller is gone.
class FileHandler
{
public:
    using NotFound = std::function<void()>;

    /// A missing file calls `notFound` and gives an empty result; any other failure throws Error.
    static QString ReadTextFile(const QString& path, const NotFound& notFound = {});
    static QByteArray ReadBytesFile(const QString& path, const NotFound& notFound = {});
    static void DeleteFile(const QString& path, const NotFound& notFound = {});

    /// These create the file's folder.
    static void WriteTextFile(const QString& path, const QString& text);
    static void WriteBytesFile(const QString& path, const QByteArray& bytes);

    /// Copies `path + ".backup"` over the file, when there is one.
    static bool TryRestoreBackupFile(const QString& path);

    /// A file that is missing or unreadable is restored from its backup and read once more.
    static Task<QString> ReadTextFileAsync(QString path);
    static Task<QByteArray> ReadBytesFileAsync(QString path);

    /// The file's folder must exist.
    static Task<> WriteTextFileAsync(QString path, QString text);
    /// Creates the file's folder. An empty path or empty data is logged and nothing is written.
    static Task<> WriteBytesFileAsync(QString path, QByteArray bytes);
    /// Creates the target's folder, and keeps the source's creation time.
    static Task<> CopyFileAsync(QString source, QString target);
};

} // namespace movra::core
