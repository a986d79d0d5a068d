/*
 * Holds two tables of times in memory and writes both, whole, to one JSON file. Recording a time
 * goes through SaveSoon, which keeps a single saving loop running; forgetting download times
 * writes directly, and the destructor writes what the loop has not yet got to. Init replaces both
 * tables with those of the file, so it has to finish before anything is recorded.
 */
#include "content/books/BooksCacheManager.h"

#include "core/files/FileHandler.h"
#include "core/files/IDirectoryPath.h"
#include "core/log/Log.h"
#include "platform/runtime/Async.h"

#include <QFileInfo>

namespace movra::content {

namespace {

constexpr auto SAVE_INTERVAL = 1s;

QString Now()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate).replace(u'T', u' ');
}

QDateTime ToTime(const QString& text)
{
    QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    // A text without a zone is parsed as local time; its clock reading is kept and relabelled, so
    // 10:00:00 becomes 10:00:00 UTC whatever the zone of the device.
    if (time.timeSpec() == Qt::LocalTime)
        time.setTimeSpec(Qt::UTC);
    return time;
}

TextMap ReadDates(const Json& file, std::string_view name)
{
    TextMap dates = ReadTextMap(Field(file, name, Json::object()));
    // Entries that do not parse are dropped one by one, so a bad one does not cost the others.
    dates.removeIf([](TextMap::iterator entry) { return !ToTime(entry.value()).isValid(); });
    return dates;
}

} // namespace

BooksCacheManager::BooksCacheManager(core::IDirectoryPath& directoryPath) : _path(directoryPath.BooksCacheStatus()) {}

BooksCacheManager::~BooksCacheManager()
{
    if (_hasChanges)
        SaveLocalData();
}

Task<> BooksCacheManager::Init()
{
    try {
        if (QFileInfo::exists(_path))
            co_await LoadLocalData();
    } catch (const Error& error) {
        core::Log::PrintWarning("Starting with an empty books status: " + error.Message());
    }
    _isLoaded = true;
}

void BooksCacheManager::SetBookModifiedDate(const QString& bookPath)
{
    _modifiedDates[bookPath] = Now();
    SaveSoon();
}

QDateTime BooksCacheManager::GetModifiedDate(const QString& bookPath) const
{
    return _modifiedDates.contains(bookPath) ? ToTime(_modifiedDates[bookPath]) : QDateTime();
}

bool BooksCacheManager::IsBookUpToDate(const QString& bookPath, const QDateTime& newModifiedDate) const
{
    // Recorded times are whole seconds, so a change within the same second counts as no later.
    const QDateTime downloaded = GetModifiedDate(bookPath);
    // With a download at 12:00:05, a change at 12:00:05.700 counts as current and one at 12:00:06
    // does not. An unknown download time is never current.
    return downloaded.isValid() && newModifiedDate.toSecsSinceEpoch() <= downloaded.toSecsSinceEpoch();
}

void BooksCacheManager::ForgetModifiedDates(const QString& partOfKey)
{
    // Never put off: a time that outlived its copy would make the store call an older copy current.
    if (_modifiedDates.removeIf([&](TextMap::iterator entry) { return entry.key().contains(partOfKey); }) > 0)
        SaveLocalData();
}

void BooksCacheManager::SetLastOpenDate(const QString& id)
{
    _lastOpenDates[id] = Now();
    SaveSoon();
}

QString BooksCacheManager::GetLastOpenedDate(const QString& id) const
{
    return _lastOpenDates.value(id, "0001-01-01 00:00:00Z");
}

Task<> BooksCacheManager::LoadLocalData()
{
    const QString text = co_await core::FileHandler::ReadTextFileAsync(_path);
    const Json file = ParseJson(text.toUtf8(), _path);
    if (file.is_null())
        co_return;
    _modifiedDates = ReadDates(file, "modifiedDates");
    _lastOpenDates = ReadDates(file, "lastOpenDates");
}

void BooksCacheManager::SaveSoon()
{
    _hasChanges = true;
    if (!_saving.IsRunning())
        _saving = SaveWhileChanging();
}

Task<> BooksCacheManager::SaveWhileChanging()
{
    // Changes at 0, 0.3 and 0.6 s give one write at 0 s and one at 1 s; the loop ends at 2 s, when
    // it finds nothing new.
    while (_hasChanges) {
        SaveLocalData();
        co_await DelayRealTime(SAVE_INTERVAL);
    }
}

void BooksCacheManager::SaveLocalData()
{
    // Both tables go out below, so a direct save also leaves a waiting loop with nothing to do.
    _hasChanges = false;
    const Json file = {{"modifiedDates", WriteTextMap(_modifiedDates)},
                       {"lastOpenDates", WriteTextMap(_lastOpenDates)}};
    Guarded([&] { core::FileHandler::WriteBytesFile(_path, WriteJson(file)); });
}

} // namespace movra::content
