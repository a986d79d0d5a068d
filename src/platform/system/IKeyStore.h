#pragma once

#include "platform/runtime/Task.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace movra {

/// The platform's protected store of secrets. Both operations fail with Error where the machine has none.
class IKeyStore
{
public:
    virtual ~IKeyStore() = default;

    /// Nothing when no secret of that name is stored.
    virtual Task<std::optional<QByteArray>> Read(QString name) = 0;
    virtual Task<> Write(QString name, QByteArray secret) = 0;
};

} // namespace movra
