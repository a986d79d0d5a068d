#include "core/log/FileSerializer.h"

#include "core/log/Message.h"
#include "platform/system/SystemPaths.h"

#include <QDir>

namespace movra::core {

LogFile::LogFile(const QString& path, qint64 limit) : _file(path), _limit(limit) {}

void LogFile::Append(const QString& entry)
{
    if (!_file.isOpen() && !Open())
        return;
    const bool wasOverLimit = _size > _limit;
    QByteArray bytes = entry.toUtf8();
    if (_size != 0)
        bytes.prepend('\n');
    _size += std::max<qint64>(0, _file.write(bytes));
    if (wasOverLimit)
        Trim();
}

bool LogFile::Open()
{
    QDir().mkpath(QFileInfo(_file).absolutePath());
    // Unbuffered, so that the last lines survive a crash and a bug report attaches all of them.
    if (!_file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    _size = _file.size();
    return true;
}

void LogFile::Trim()
{
    _file.seek(0);
    const QString text = QString::fromUtf8(_file.readAll());
    const qsizetype lineBreak = text.indexOf('\n', qsizetype(float(_limit) * FileSerializer::CUT_PERCENT));
    _file.resize(0);
    if (lineBreak >= 0)
        _file.write(QStringView(text).mid(lineBreak + 1).toUtf8());
    _size = _file.size();
}

QString FileSerializer::LogPath()
{
    return SystemPaths::DataRoot() + "/logs/console.log";
}

QString FileSerializer::StackPath()
{
    return SystemPaths::DataRoot() + "/logs/console stack.log";
}

void FileSerializer::Print(const Message& message)
{
    QString entry = message.ToString(MessageFormat::File);
    _log.Append(entry);
    entry.append('\n').append(message.StackTrace);
    if (!entry.endsWith('\n'))
        entry += '\n';
    _stack.Append(entry);
}

} // namespace movra::core
