#pragma once

#include "core/loading/ILoadingSource.h"
#include "core/localization/Locale.h"
#include "platform/runtime/Task.h"

#include <QList>
#include <QObject>

namespace movra::core {

/// Which interface languages exist, and which one is selected.
class ILocalizationSettings : public QObject, public ILoadingTextSource
{
    Q_OBJECT

public:
    /// Loads the list, picks the language and installs its texts.
    virtual Task<> Init() = 0;
    virtual bool IsLoaded() const = 0;

    virtual const QList<Locale>& AvailableLocales() const = 0;
    /// Never empty.
    virtual Task<QList<Locale>> LoadLocales() = 0;

    virtual const Locale& SelectedLocale() const = 0;
    QString SelectedLocaleCode() const { return SelectedLocale().Identifier; }

    /// Stores the choice. The new texts appear once the caller has reloaded the scenes.
    virtual bool TryChangeLocale(const QString& id) = 0;

signals:
    void OnAvaliableLocalesChange(const QList<movra::core::Locale>& locales);
};

} // namespace movra::core
