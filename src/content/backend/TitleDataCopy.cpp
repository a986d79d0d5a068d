/*
 * Keeps a table on disk as enciphered JSON and reads it back. Loading and saving share one key
 * lookup, and whatever cannot be read or deciphered counts as no copy at all.
 */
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

} // namespace

TitleDataCopy::TitleDataCopy(IKeyStore& keyStore, QString path) : _keyStore(keyStore), _path(std::move(path)) {}

Task<TextMap> TitleDataCopy::TryLoadingFromDisk()
{
    // Comes before the key lookup, so the key store is not disturbed when there is nothing to
    // decipher.
    if (!QFileInfo::exists(_path))
        co_return TextMap();
    try {
        co_await WithTimeout(AwaitKey(), KEY_STORE_TIME_LIMIT);
    } catch (const Error&) {
        co_return TextMap();
    }
    co_return Read().value_or(TextMap());
}

Task<> TitleDataCopy::SaveToDisk(TextMap table)
{
    // Held to the end, so that two saves can neither create a key each nor write the file at once.
    const Semaphore::Slot turn = co_await _writeLock.Acquire();
    try {
        co_await AwaitKey();
        // The deciphered tables are compared because a fresh nonce makes the bytes differ on each
        // write. An unreadable copy gives nullopt, which equals no table, and is replaced.
        if (Read() == table)
            co_return;
        if (_key.isEmpty()) {
            const QByteArray key = Decipher::NewKey();
            // The store comes first: if it fails, `_key` stays empty and no file is written under
            // a key that would be lost.
            co_await _keyStore.Write(KEY_NAME, key);
            _key = key;
        }
        co_await core::FileHandler::WriteBytesFileAsync(_path, Decipher::Encrypt(WriteJson(WriteTextMap(table)), _key));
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
    // A stored key of the wrong length is treated as absent, and the next save that has to write
    // replaces it.
    if (key && Decipher::IsKey(*key))
        _key = *key;
}

std::optional<TextMap> TitleDataCopy::Read() const
{
    try {
        return ReadTextMap(ParseJson(Decipher::Decrypt(core::FileHandler::ReadBytesFile(_path), _key).toUtf8()));
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace movra::content
