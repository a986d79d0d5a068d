#pragma once

#include "platform/json/Json.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Task.h"

namespace movra::core {

/// The title data has no such entry, as far as can be known.
class KeyNotFoundError : public Error
{
public:
    using Error::Error;
};

/// The remote configuration: a table of named texts, most of them JSON.
class IRemoteConfigProvider
{
public:
    virtual ~IRemoteConfigProvider() = default;

    /// Answers from memory or the local copy, and fetches the table when the entry is missing or `ignoreCache` is set.
    /// Fails with KeyNotFoundError.
    virtual Task<QString> GetTitleData(QString dataKey, bool ignoreCache = false) = 0;

    /// The entry read as a record. A failure does not quote the text, which may hold secrets.
    template <class T> Task<T> GetTitleData(QString dataKey, bool ignoreCache = false)
    {
        const QString text = co_await GetTitleData(dataKey, ignoreCache);
        try {
            co_return FromJson<T>(ParseJson(text.toUtf8()));
        } catch (const Error&) {
            throw Error("Title data entry " + dataKey + " cannot be parsed");
        }
    }

    /// The two-letter code of the user's country, or "DEFAULT".
    virtual Task<QString> GetCountryCode() = 0;

    /// Whether the entry "check" can be had after a fresh fetch was tried.
    virtual Task<bool> CheckConnection() = 0;
};

} // namespace movra::core
