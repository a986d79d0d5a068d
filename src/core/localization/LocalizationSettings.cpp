#include "core/localization/LocalizationSettings.h"

#include "core/brand/AppConfig.h"
#include "core/config/AppData.h"
#include "core/files/FileHandler.h"
#include "core/files/IDirectoryPath.h"
#include "core/localization/ILocalizationDataProvider.h"
#include "core/localization/PackedTexts.h"
#include "core/log/Log.h"
#include "core/remote/IRemoteConfigProvider.h"
#include "core/texts/TextIds.h"
#include "platform/system/IDevice.h"
#include "platform/system/IReachability.h"

namespace movra::core {

namespace {

QList<Locale> FallbackLocales()
{
    return {
        {"en", "English", "Apply and reload"},
        {"ru", "Русский", "Применить и перезагрузить"},
        {"kk", "Qazaq", "Қолдану және қайта жүктеу"},
    };
}

/// A code becomes part of file names, so an entry whose code can't be one is left out.
QList<Locale> ReadLocales(const Json& list)
{
    QList<Locale> locales;
    for (const Json& entry : FromJson<std::vector<Json>>(list)) {
        const Locale locale{Field<QString>(entry, "code"), Field<QString>(entry, "name"),
                            Field<QString>(entry, "reload_label")};
        if (!locale.Identifier.isEmpty() && IsSafePathPart(locale.Identifier))
            locales.append(locale);
        else
            Log::Print("Ignoring the language code '" + locale.Identifier + "'");
    }
    return locales;
}

Json WriteLocales(const QList<Locale>& locales)
{
    Json list = Json::array();
    for (const Locale& locale : locales)
        list.push_back({{"code", locale.Identifier}, {"name", locale.Name}, {"reload_label", locale.ReloadLabel}});
    return list;
}

} // namespace

LocalizationSettings::LocalizationSettings(IDirectoryPath& directoryPath, ILocalizationDataProvider& dataProvider,
                                           IRemoteConfigProvider& remoteConfig, IReachability& reachability,
                                           IDevice& device)
    : _directoryPath(directoryPath),
      _dataProvider(dataProvider),
      _remoteConfig(remoteConfig),
      _reachability(reachability),
      _device(device)
{}

Task<> LocalizationSettings::Init()
{
    _availableLocales = co_await LoadLocales();
    QStringList codes;
    for (Locale& locale : _availableLocales) {
        if (locale.Identifier == "ar")
            locale = {"ar", "العربية", "تطبيق وإعادة تحميل"};
        codes.append(locale.Identifier);
    }
    emit OnAvaliableLocalesChange(_availableLocales);
    Log::Print(QString("Loaded %1 languages: ").arg(codes.size()) + codes.join(','));

    co_await InstallTextsOrFallBack(PickLocale());
    _isLoaded = true;
}

Task<QList<Locale>> LocalizationSettings::LoadLocales()
{
    QList<Locale> locales = ReadCachedLocales();
    if (_reachability.IsReachable() && (!AppData::IsInAutonomousMode() || locales.isEmpty())) {
        try {
            locales = co_await FetchLocales();
            FileHandler::WriteBytesFile(_directoryPath.LanguagesJson(), WriteJson(WriteLocales(locales)));
            Log::Print("Loading Locales from server");
        } catch (const Error& error) {
            Log::Print("Error downloading and caching locales: " + error.Message());
        }
    }
    if (!locales.isEmpty())
        co_return locales;
    Log::Print("Loading fallback Locales");
    co_return FallbackLocales();
}

QList<Locale> LocalizationSettings::ReadCachedLocales() const
{
    try {
        return ReadLocales(ParseJson(ReadFile(_directoryPath.LanguagesJson()), _directoryPath.LanguagesJson()));
    } catch (const Error& error) {
        Log::Print("Can't read language file: " + error.Message());
        return {};
    }
}

Task<QList<Locale>> LocalizationSettings::FetchLocales()
{
    const QString answer = co_await _remoteConfig.GetTitleData(AppConfig::GetInstance().LanguagesKey, false);
    Json list = Field<Json>(ParseJson(answer.toUtf8()), "languages");
    if (list.is_null() || (list.is_string() && ToText(list).isEmpty()))
        throw Error("Can't parse languages from " + answer);
    if (list.is_string())
        list = ParseJson(ToText(list).toUtf8());
    const QList<Locale> locales = ReadLocales(list);
    if (locales.isEmpty())
        throw Error("Language list is empty");
    co_return locales;
}

const Locale* LocalizationSettings::FindLocale(const QString& id) const
{
    const auto found = std::ranges::find(_availableLocales, id, &Locale::Identifier);
    return found == _availableLocales.end() ? nullptr : &*found;
}

Locale LocalizationSettings::PickLocale() const
{
    const Locale* wanted =
        FindLocale(AppData::IsLanguageChosen() ? AppData::SelectedLocaleConfig.Value() : _device.LanguageCode());
    return wanted ? *wanted : _availableLocales.first();
}

void LocalizationSettings::Select(const Locale& locale)
{
    _selectedLocale = locale;
    TextFieldData::CurrentLanguageCode = locale.Identifier;
}

Task<> LocalizationSettings::InstallTexts(Locale locale)
{
    Select(locale);
    const auto book = co_await _dataProvider.GetLocalizedStrings(locale.Identifier);
    if (!book)
        throw Error("There are no interface texts");
    TextFieldData::Init(WithOwnTexts(book->interfaceLocalizedItems, locale.Identifier));
}

// The choice is stored by now, so failing here would stop every later start as well.
Task<> LocalizationSettings::InstallTextsOrFallBack(Locale locale)
{
    Locale substitute;
    try {
        co_return co_await InstallTexts(locale);
    } catch (const Error& error) {
        const auto local = std::ranges::find_if(_availableLocales, [&](const Locale& other) {
            return other.Identifier != locale.Identifier && _dataProvider.IsLocalDataExist(other.Identifier);
        });
        if (local == _availableLocales.end())
            throw;
        substitute = *local;
        Log::Print("Can't load the texts of " + locale.Identifier + ", running in " + substitute.Identifier + ": "
                   + error.Message());
    }
    co_await InstallTexts(substitute);
}

bool LocalizationSettings::TryChangeLocale(const QString& id)
{
    const Locale* locale = FindLocale(id);
    if (!locale) {
        Log::Print("Can't change locale to " + id);
        return false;
    }
    AppData::SelectedLocaleConfig.SetValue(id);
    ConfigVar::SaveChangedVars(_directoryPath.k_UserConfigFilename());
    Select(*locale);
    return true;
}

QString LocalizationSettings::LoadingText() const
{
    return _isLoaded ? TextFieldData::GetText(TextId::Loading) : QString();
}

} // namespace movra::core
