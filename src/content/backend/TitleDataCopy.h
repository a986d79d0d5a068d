#pragma once

#include "content/records/TextMap.h"
#include "platform/runtime/Async.h"

namespace movra {
class IKeyStore;
}

namespace movra::content {

/// The local copy of the title data. It holds service credentials, so it is enciphered under a key that only the key
/// store has; on a machine without one there is no copy.
class TitleDataCopy
{
public:
    TitleDataCopy(IKeyStore& keyStore, QString path);

    /// Empty when there is no usable copy, or when the key store takes long, as it does while it is locked.
    Task<TextMap> TryLoadingFromDisk();

    /// Writes the copy unless it holds this table already. A failure leaves the previous copy and is only logged.
    Task<> SaveToDisk(TextMap table);

private:
    Task<> AwaitKey();
    Task<> LookUpKey();
    std::optional<TextMap> Read() const;

    IKeyStore& _keyStore;
    QString _path;
    /// Empty while the store has none.
    QByteArray _key;
    Semaphore _writeLock;
    Task<> _keyLookup;
};

} // namespace movra::content
