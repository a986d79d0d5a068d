#include "platform/system/Preferences.h"

#include "platform/runtime/Error.h"
#include "platform/system/SystemPaths.h"

namespace movra {

Preferences::Preferences() : _settings(SystemPaths::ConfigRoot() + "/preferences.ini", QSettings::IniFormat) {}

void Preferences::DeleteKey(const QString& key)
{
    _settings.remove(key);
}

void Preferences::Save()
{
    // A QSettings never forgets a failure, so each attempt gets its own. All of one file share the unsaved changes.
    QSettings attempt(_settings.fileName(), _settings.format());
    attempt.sync();
    if (attempt.status() == QSettings::AccessError)
        throw Error("Can't write " + _settings.fileName());
}

QVariant Preferences::Get(const QString& key) const
{
    return _settings.value(key);
}

void Preferences::Set(const QString& key, const QVariant& value)
{
    _settings.setValue(key, value);
}

} // namespace movra
