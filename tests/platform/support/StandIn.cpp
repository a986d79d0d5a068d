#include "tests/platform/support/StandIn.h"

#include "platform/system/Installation.h"
#include "platform/system/SystemPaths.h"
#include "tests/platform/support/TestEnvironment.h"

namespace movra::test {

namespace {

// Limits each wait for more output, not the whole answer.
constexpr int ANSWER_LIMIT_MS = 120'000;

QString InstallationPath()
{
    return SystemPaths::ConfigRoot() + "/installation.json";
}

} // namespace

StandIn::StandIn(QStringList options) : _options(std::move(options)), _state(TempPath("stand-in"))
{
    // Errors go to the test's own output, which keeps the standard output free for answers.
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Start();
}

StandIn::~StandIn()
{
    Stop();
    // Removed before the reload, so that the installation no longer points at the ended services.
    QFile::remove(InstallationPath());
    Installation::Current().Reload();
}

void StandIn::Stop()
{
    _process.kill();
    // Waits until the process is gone, since a following Start asks for the same ports.
    _process.waitForFinished();
}

void StandIn::Start()
{
    _process.start("/usr/bin/python3", QStringList{SourcePath("tools/stand-in"), _state, "--commands"} + _options);
    // Read on restarts too; left in the pipe, the greeting would be taken for the answer to the
    // next command.
    const Json greeting = ReadAnswer();
    if (!_address.isEmpty())
        return;

    const Json& installation = greeting.at("installation");
    _address = ToText(greeting.at("address"));
    _urlData = greeting.at("urlData");
    _options << "--port" << _address.section(u':', -1) << "--mail-port" << ToText(installation.at("mail").at("port"));
    WriteFile(InstallationPath(), WriteJson(installation));
    Installation::Current().Reload();
}

QString StandIn::BucketPath(const QString& key) const
{
    return QDir(_state + "/buckets/content").filePath(key);
}

void StandIn::Put(const QString& key, const QByteArray& content, const QDateTime& modified) const
{
    WriteFile(BucketPath(key), content);
    // Dated after writing, because writing sets the time to now.
    QFile file(BucketPath(key));
    if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(modified, QFile::FileModificationTime))
        throw Error("Cannot date " + key);
}

void StandIn::Change(const QString& key, const QByteArray& content) const
{
    Put(key, content, QDateTime::currentDateTimeUtc().addDays(1));
}

void StandIn::SetTitleData(const QString& key, const Json& value)
{
    Command("set_title_data", {{"key", key}, {"value", value}});
}

void StandIn::Fault(const QString& match, const QString& kind, double value, int times)
{
    Command("fault", {{"match", match}, {"kind", kind}, {"value", value}, {"times", times}});
}

void StandIn::ClearFaults()
{
    Command("clear_faults");
}

QStringList StandIn::Requests(const QString& match)
{
    QStringList lines;
    for (const Json& request : Command("requests")) {
        const QString line =
            ToText(request.at("method")) + ' ' + ToText(request.at("path")) + ' ' + ToText(request.at("status"));
        if (line.contains(match))
            lines.append(line);
    }
    return lines;
}

void StandIn::ClearRequests()
{
    Command("clear_requests");
}

Json StandIn::Command(const QString& name, Json arguments)
{
    arguments["command"] = name;
    _process.write(WriteJson(arguments) + '\n');
    // An answer without "result" throws here.
    return ReadAnswer().at("result");
}

Json StandIn::ReadAnswer()
{
    // A line may arrive in pieces, so it waits until a whole one is there.
    while (!_process.canReadLine()) {
        if (!_process.waitForReadyRead(ANSWER_LIMIT_MS))
            throw Error("The stand-in does not answer: " + _process.errorString());
    }
    return ParseJson(_process.readLine());
}

} // namespace movra::test
