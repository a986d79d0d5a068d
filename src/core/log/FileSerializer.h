#pragma once

#include <QFile>

namespace movra::core {

struct Message;

/// One log file that is cut back when it outgrows its limit. It never fails: what can't be written is dropped.
class LogFile
{
public:
    LogFile(const QString& path, qint64 limit);

    void Append(const QString& entry);

private:
    bool Open();
    void Trim();

    QFile _file;
    qint64 _limit;
    qint64 _size = 0;
};

/// Appends messages to "console.log" and, with their origin, to "console stack.log".
class FileSerializer
{
public:
    static constexpr int MEGABYTE = 1024 * 1024;
    static constexpr int LOG_LIMIT = MEGABYTE;
    static constexpr int STACK_LIMIT = 5 * MEGABYTE;
    static constexpr float CUT_PERCENT = 0.35f;

    static QString LogPath();
    static QString StackPath();

    void Print(const Message& message);

private:
    LogFile _log{LogPath(), LOG_LIMIT};
    LogFile _stack{StackPath(), STACK_LIMIT};
};

} // namespace movra::core
