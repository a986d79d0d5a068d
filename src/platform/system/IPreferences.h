#pragma once

#include <QString>
#include <QVariant>

namespace movra {

/// Small values that outlast the process. They reach the disk soon after a change, and at once with Save.
class IPreferences
{
public:
    virtual ~IPreferences() = default;

    bool HasKey(const QString& key) const { return Get(key).isValid(); }
    int GetInt(const QString& key, int fallback = 0) const { return HasKey(key) ? Get(key).toInt() : fallback; }
    void SetInt(const QString& key, int value) { Set(key, value); }
    QString GetString(const QString& key, const QString& fallback = {}) const
    {
        return HasKey(key) ? Get(key).toString() : fallback;
    }
    void SetString(const QString& key, const QString& value) { Set(key, value); }

    virtual void DeleteKey(const QString& key) = 0;

    /// Throws Error when the values can't be written.
    virtual void Save() = 0;

private:
    virtual QVariant Get(const QString& key) const = 0;
    virtual void Set(const QString& key, const QVariant& value) = 0;
};

} // namespace movra
