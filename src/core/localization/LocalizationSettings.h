#pragma once

#include "core/localization/ILocalizationSettings.h"

namespace movra {
class IDevice;
class IReachability;
} // namespace movra

namespace movra::core {

class IDirectoryPath;
class ILocalizationDataProvider;
class IRemoteConfigProvider;

/// The languages from the back end, from the cached list or from a built-in list of three.
class LocalizationSettings : public ILocalizationSettings
{
public:
    LocalizationSettings(IDirectoryPath& directoryPath, ILocalizationDataProvider& dataProvider,
                         IRemoteConfigProvider& remoteConfig, IReachability& reachability, IDevice& device);

    Task<> Init() override;
    bool IsLoaded() const override { return _isLoaded; }
    const QList<Locale>& AvailableLocales() const override { return _availableLocales; }
    Task<QList<Locale>> LoadLocales() override;
    const Locale& SelectedLocale() const override { return _selectedLocale; }
    bool TryChangeLocale(const QString& id) override;
    QString LoadingText() const override;

private:
    QList<Locale> ReadCachedLocales() const;
    Task<QList<Locale>> FetchLocales();
    const Locale* FindLocale(const QString& id) const;
    Locale PickLocale() const;
    void Select(const Locale& locale);
    Task<> InstallTexts(Locale locale);
    Task<> InstallTextsOrFallBack(Locale locale);

    IDirectoryPath& _directoryPath;
    ILocalizationDataProvider& _dataProvider;
    IRemoteConfigProvider& _remoteConfig;
    IReachability& _reachability;
    IDevice& _device;

    QList<Locale> _availableLocales;
    Locale _selectedLocale;
    bool _isLoaded = false;
};

} // namespace movra::core
