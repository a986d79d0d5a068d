#pragma once

#include "content/backend/PlayFabClient.h"
#include "content/backend/PlayFabService.h"
#include "content/books/BookLoaderS3.h"
#include "content/books/BooksCacheManager.h"
#include "content/store/AmazonS3.h"
#include "core/config/AppData.h"
#include "core/localization/ILocalizationSettings.h"
#include "tests/core/support/CoreTest.h"
#include "tests/platform/support/StandIn.h"

#include <gmock/gmock.h>

namespace movra::test {

/// Language settings in which a test selects any code it likes.
struct FakeLanguage : core::ILocalizationSettings
{
    Task<> Init() override { co_return; }
    bool IsLoaded() const override { return true; }
    const QList<core::Locale>& AvailableLocales() const override { return locales; }
    Task<QList<core::Locale>> LoadLocales() override { co_return locales; }
    const core::Locale& SelectedLocale() const override { return locales.first(); }
    // Accepts any code, even one that is no valid language, and overwrites the single locale with
    // it, so SelectedLocale reports it from then on.
    bool TryChangeLocale(const QString& id) override;
    QString LoadingText() const override { return {}; }

    QList<core::Locale> locales{{"en", "English", "Apply"}};
};

/// The content services against the stand-ins, online as after a start-up.
class ContentTest : public CoreTest
{
protected:
    explicit ContentTest(const QStringList& standInOptions = {});

    StandIn server;
    FakeLanguage language;
    content::PlayFabClient client;
    content::PlayFabService backEnd{client, directoryPath, system.keyStore, system.device, system.reachability};
    content::AmazonS3 store;
    content::BooksCacheManager status{directoryPath};
    // Must stay last, as it is built from the store, status and backEnd members above.
    content::BookLoaderS3 books{store, status, backEnd};
};

} // namespace movra::test
