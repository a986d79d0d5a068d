#pragma once

#include "platform/system/IPreferences.h"

#include <QSettings>

namespace movra {

/// The preferences in "preferences.ini" of the configuration folder.
class Preferences : public IPreferences
{
public:
    Preferences();

    void DeleteKey(const QString& key) override;
    void Save() override;

private:
    QVariant Get(const QString& key) const override;
    void Set(const QString& key, const QVariant& value) override;

    QSettings _settings;
};

} // namespace movra
