#pragma once

#include "platform/system/IKeyStore.h"

namespace movra {

/// The desktop's key ring. A secret is never written to a plain file instead.
class KeyStore : public IKeyStore
{
public:
    Task<std::optional<QByteArray>> Read(QString name) override;
    Task<> Write(QString name, QByteArray secret) override;
};

} // namespace movra
