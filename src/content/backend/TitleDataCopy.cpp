#include "content/backend/TitleDataCopy.h"

#include "content/backend/Decipher.h"
#include "core/files/FileHandler.h"
#include "core/log/Log.h"
#include "platform/system/IKeyStore.h"

#include <QFileInfo>

namespace movra::content {

namespace {

constexpr auto KEY_NAME = "title-data";
constexpr auto KEY_STORE_TIME_LIMIT = 3s;

QString ToJsonText(const TitleData& table)
{
    Json json = Json::object();
    for (auto entry = table.begin(); entry != table.end(); ++entry)
        json[entry.key().toStdString()] = entry.value();
    return QString::fromUtf8(WriteJson(json));
}

} // namespace

TitleData ReadTitleData(const Json& json)
{
    if (!json.is_object())
        throw JsonError("The title data is no table");
    TitleData table;
    for (const auto& entry : json.items())
        table.insert(QString::fromStdString(entry.key()), ToText(entry.value()));
    return table;
}

TitleDataCopy::TitleDataCopy(IKeyStore& keyStore, QString path) : _keyStore(keyStore), _path(std::move(path)) {}

Task<TitleData> TitleDataCopy::TryLoadingFromDisk()
{
    if (!QFileInfo::exists(_path))
        co_return TitleData();
    try {
        co_await WithTimeout(AwaitKey(), KEY_STORE_TIME_LIMIT);
    } catch (const Error&) {
        co_return TitleData();
    }
    co_return Read().value_or(TitleData());
}

Task<> TitleDataCopy::SaveToDisk(TitleData table)
{
    const Semaphore::Slot turn = co_await _writeLock.Acquire();
    try {
        co_await AwaitKey();
        if (Read() == table)
            co_return;
        if (_key.isEmpty()) {
            const QByteArray key = Decipher::NewKey();
            co_await _keyStore.Write(KEY_NAME, key);
            _key = key;
        }
        co_await core::FileHandler::WriteBytesFileAsync(_path, Decipher::Encrypt(ToJsonText(table), _key));
    } catch (const Error& error) {
        core::Log::Print("No local copy of the title data is kept: " + error.Message());
    }
}

/// The store is asked once, so a locked one prompts the user once.
Task<> TitleDataCopy::AwaitKey()
{
    if (!_keyLookup.IsRunning() && !_keyLookup.IsDone())
        _keyLookup = LookUpKey();
    co_await _keyLookup;
}

Task<> TitleDataCopy::LookUpKey()
{
    const std::optional<QByteArray> key = co_await _keyStore.Read(KEY_NAME);
    if (key && Decipher::IsKey(*key))
        _key = *key;
}

std::optional<TitleData> TitleDataCopy::Read() const
{
    try {
        return ReadTitleData(ParseJson(Decipher::Decrypt(core::FileHandler::ReadBytesFile(_path), _key).toUtf8()));
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace movra::content
