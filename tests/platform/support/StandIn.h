#pragma once

#include "platform/json/Json.h"

#include <QDateTime>
#include <QProcess>

namespace movra::test {

/// The stand-in services of tools/stand-in for one test: store, back end, probe and mail. It starts them, and points
/// the installation at them for as long as it lives.
class StandIn
{
public:
    /// Takes the program's options, such as "--page-size".
    explicit StandIn(QStringList options = {});
    ~StandIn();

    /// They come back at the same address with their objects and accounts, and without faults or records.
    void Stop();
    void Start();

    /// "127.0.0.1:<port>".
    QString Address() const { return _address; }
    /// The title-data entry "urlData".
    const Json& UrlData() const { return _urlData; }

    /// The folder that is served as the content bucket, or the file of a key in it.
    QString BucketPath(const QString& key = {}) const;
    /// The address of a key as catalogs spell it.
    QString PublicUrl(const QString& key = {}) const { return "https://content." + _address + '/' + key; }

    /// Stores an object that was last changed before any download, unless told otherwise.
    void Put(const QString& key, const QByteArray& content, const QDateTime& modified = Yesterday()) const;
    /// Stores an object that is newer than any download.
    void Change(const QString& key, const QByteArray& content) const;

    /// A value that is no text is served as its JSON text; null removes the entry.
    void SetTitleData(const QString& key, const Json& value);

    /// Spoils the requests whose "METHOD path" holds `match`, `times` times or for good. The kinds: "status" (`value`),
    /// "html", "empty", "cut", "drop", "outage" (drop, and cut the answers under way), "stall" (until ClearFaults),
    /// "delay" (seconds) and "throttle" (bytes a second).
    void Fault(const QString& match, const QString& kind, double value = 0, int times = -1);
    void ClearFaults();

    /// "METHOD path status" of each request that holds `match`; the status is 0 while there is no answer.
    QStringList Requests(const QString& match = {});
    void ClearRequests();

    /// [{"name", "details"}]
    Json Events() { return Command("events"); }
    /// [{"from", "to": [], "subject", "body", "file", "attachments": [{"name", "size"}]}]
    Json Mails() { return Command("mails"); }

    /// Any command that a service offers.
    Json Command(const QString& name, Json arguments = Json::object());

private:
    static QDateTime Yesterday() { return QDateTime::currentDateTimeUtc().addDays(-1); }
    Json ReadAnswer();

    QStringList _options;
    QString _state;
    QString _address;
    Json _urlData;
    QProcess _process;
};

} // namespace movra::test
