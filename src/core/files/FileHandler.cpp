/*
 * Reads and writes local files, either on the calling thread or on workers. Asynchronous jobs go
 * through RunInTurn, where each waits for the job queued before it on the same path. Synchronous
 * calls wait for the last queued job instead, and block their thread meanwhile. The queue compares
 * paths as plain strings, so one file must be spelled the same way in each call for the order to
 * hold.
 */
#include "core/files/FileHandler.h"

#include "core/log/Log.h"
#include "platform/runtime/Async.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <future>
#include <map>

namespace movra::core {

namespace {

/// For each path, the end of the job that was queued last. Touched on the main loop only.
std::map<QString, std::shared_future<void>> lastJobs;

// Waiting for the last job is enough, because that job itself waits for its predecessor.
void WaitForJobsOn(const QString& path)
{
    if (const auto job = lastJobs.find(path); job != lastJobs.end())
        job->second.wait();
}

/// Runs `job` on a worker once the earlier jobs on `path` are done. Workers take jobs in order, so those have begun.
template <class Job> auto RunInTurn(const QString& path, Job job)
{
    // Finished jobs need no waiting, and dropping them keeps the map from growing with each new
    // path.
    std::erase_if(lastJobs, [](const auto& entry) { return entry.second.wait_for(0s) == std::future_status::ready; });
    const auto done = std::make_shared<std::promise<void>>();
    // The new job takes the place of the last one and keeps that one's future. With A queued and
    // then B, B holds A's future and the map holds B's. For the first job on a path the future is
    // empty, hence the valid() check below.
    const std::shared_future<void> earlier = std::exchange(lastJobs[path], done->get_future().share());
    return RunOnWorker([earlier, done, job = std::move(job)] {
        // Runs on a return and on a throw alike, so a failed job still lets the next one begin.
        // The promise carries no error; that travels through the worker's task.
        const auto announce = qScopeGuard([&] { done->set_value(); });
        if (earlier.valid())
            earlier.wait();
        return job();
    });
}

QString Decode(const QByteArray& bytes)
{
    // A byte order mark selects the encoding; without one the bytes are read as UTF-8.
    return QStringDecoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8))(bytes);
}

bool ExistsElse(const QString& path, const FileHandler::NotFound& notFound)
{
    // The wait must come before the check, so that a file which a queued job is about to create
    // counts as existing.
    WaitForJobsOn(path);
    const bool exists = QFileInfo::exists(path);
    if (!exists && notFound)
        notFound();
    return exists;
}

Task<QString> ReadTextOnWorker(const QString& path)
{
    return RunInTurn(path, [path] {
        if (!QFileInfo::exists(path)) {
            Log::Print("File " + path + " not found!");
            throw FileNotFoundError(path);
        }
        return Decode(ReadFile(path));
    });
}

} // namespace

QString FileHandler::ReadTextFile(const QString& path, const NotFound& notFound)
{
    return Decode(ReadBytesFile(path, notFound));
}

QByteArray FileHandler::ReadBytesFile(const QString& path, const NotFound& notFound)
{
    return ExistsElse(path, notFound) ? ReadFile(path) : QByteArray();
}

void FileHandler::DeleteFile(const QString& path, const NotFound& notFound)
{
    QFile file(path);
    // A missing file ends at the first operand and isn't an error; only a failed removal throws.
    if (ExistsElse(path, notFound) && !file.remove())
        throw Error("Can't delete " + path + ": " + file.errorString());
}

void FileHandler::WriteTextFile(const QString& path, const QString& text)
{
    WriteBytesFile(path, text.toUtf8());
}

void FileHandler::WriteBytesFile(const QString& path, const QByteArray& bytes)
{
    WaitForJobsOn(path);
    CreateParentFolder(path);
    WriteFileAtomically(path, bytes);
}

bool FileHandler::TryRestoreBackupFile(const QString& path)
{
    const QString backup = path + ".backup";
    if (!QFileInfo::exists(backup)) {
        Log::Print("Backup is not found for " + path);
        return false;
    }
    // WriteBytesFile first waits for the jobs queued on this path, so the restored content can't
    // be written in the middle of one.
    WriteBytesFile(path, ReadFile(backup));
    Log::Print("Restored " + path + " from backup file.");
    return true;
}

Task<QString> FileHandler::ReadTextFileAsync(QString path)
{
    try {
        co_return co_await ReadTextOnWorker(path);
    } catch (const Error&) {
        // Without a backup the error of the first read goes on to the caller.
        if (!TryRestoreBackupFile(path))
            throw;
    }
    // co_await isn't allowed inside a catch handler, so the second read stands after it. If this
    // one fails too, its error reaches the caller.
    co_return co_await ReadTextOnWorker(path);
}

Task<QByteArray> FileHandler::ReadBytesFileAsync(QString path)
{
    return RunInTurn(path, [path] {
        if (!QFileInfo::exists(path))
            throw FileNotFoundError(path + " wasn't found!");
        return ReadFile(path);
    });
}

Task<> FileHandler::WriteTextFileAsync(QString path, QString text)
{
    return RunInTurn(path, [path, text] { WriteFileAtomically(path, text.toUtf8()); });
}

Task<> FileHandler::WriteBytesFileAsync(QString path, QByteArray bytes)
{
    Log::Print("FileHandler - WriteBytesFileAsync started for " + path + ".");
    if (path.isEmpty() || bytes.isEmpty()) {
        // Null and empty data are told apart for the log text alone; both end the call.
        const char* reason = path.isEmpty()   ? "path is null or empty"
                             : bytes.isNull() ? "data is null."
                                              : "data is empty.";
        Log::Print(QString("FileHandler - WriteBytesFileAsync ended due to invalid input. ") + reason);
        co_return;
    }
    Task<> writing = RunInTurn(path, [path, bytes] {
        CreateParentFolder(path);
        WriteFileAtomically(path, bytes);
    });
    try {
        co_await writing;
    } catch (const Error&) {
        // The caller decides what the failure means, and logs it.
        Log::Print("FileHandler - WriteBytesFileAsync ended due to error.");
        throw;
    }
    Log::Print("FileHandler - WriteBytesFileAsync ended.");
}

Task<> FileHandler::CopyFileAsync(QString source, QString target)
{
    // The turn is taken on the target: jobs queued on the source aren't waited for.
    return RunInTurn(target, [source, target] {
        const QByteArray content = ReadFile(source);
        CreateParentFolder(target);
        WriteFileAtomically(target, content);
        // Only some file systems let this time be set.
        if (QFile copy(target); copy.open(QIODevice::ReadWrite))
            copy.setFileTime(QFileInfo(source).birthTime(), QFile::FileBirthTime);
    });
}

} // namespace movra::core
