/*
 * Tests how the list of languages is found, which language is loaded and what a missing text
 * gives. Content plays both the source of the tables and the server, so a test changes `tables` or
 * `languages` and asks `settings` again. The chosen table ends up in the static TextFieldData,
 * which the tests read directly or fill through its Init.
 */
#include "core/config/AppData.h"
#include "core/localization/ILocalizationDataProvider.h"
#include "core/localization/LocalizationSettings.h"
#include "core/localization/PackedTexts.h"
#include "core/remote/IRemoteConfigProvider.h"
#include "tests/core/support/CoreTest.h"

namespace movra::core {

using namespace test;

namespace {

struct Content : ILocalizationDataProvider, IRemoteConfigProvider
{
    Task<std::shared_ptr<const LocalizationBook>> GetLocalizedStrings(QString code) override
    {
        // The co_return below makes this a coroutine, so the exception travels in the Task and
        // appears where it is awaited.
        if (!IsLocalDataExist(code))
            throw FileNotFoundError(code);
        // The text carries the code, so LoadingText() tells which table was loaded.
        co_return std::make_shared<LocalizationBook>(LocalizationBook{{{"11", "Loading in " + code}}});
    }
    Task<> ReloadBooks(QString) override { co_return; }
    bool IsLocalDataExist(const QString& code) override { return tables.contains(code); }

    Task<QString> GetTitleData(QString, bool) override { co_return languages; }
    Task<QString> GetCountryCode() override { co_return "DEFAULT"; }
    Task<bool> CheckConnection() override { co_return true; }

    QStringList tables{"en", "ru", "ar"};
    // An object without a list, so the program's own languages are offered until a test sets
    // others.
    QString languages = "{}";
};

struct LanguageTest : CoreTest
{
    QString Offered()
    {
        QStringList codes;
        for (const Locale& locale : Await(settings.LoadLocales()))
            codes << locale.Identifier;
        return codes.join(',');
    }

    Content content;
    LocalizationSettings settings{directoryPath, content, content, system.reachability, system.device};
};

} // namespace

TEST_F(LanguageTest, TheListComesFromTheServerThenTheCacheThenTheProgram)
{
    EXPECT_EQ(Offered(), "en,ru,kk");
    // The code with a path in it must be dropped from the list, which leaves de and fr.
    content.languages = R"({"languages": [{"code": "de"}, {"code": "../x"}, {"code": "fr"}]})";
    AppData::AutonomousMode.SetValue("1");
    // Nothing is cached yet, so the server's list is taken even in autonomous mode. After that the
    // cache answers, and the change to "it" is not seen until the mode is off.
    EXPECT_EQ(Offered(), "de,fr");
    content.languages = R"({"languages": [{"code": "it"}]})";
    EXPECT_EQ(Offered(), "de,fr");
    AppData::AutonomousMode.SetValue("0");
    EXPECT_EQ(Offered(), "it");
    content.languages = R"({"languages": []})";
    // An empty list does not replace the cached one.
    EXPECT_EQ(Offered(), "it");
}

TEST_F(LanguageTest, TheStoredLanguageWinsOverTheDevicesAndOneWithoutTextsGivesWay)
{
    // The columns are the stored code, the device's code and the one loaded. With "none" stored
    // the device decides, if it has a table. A stored code without a table, such as kk, gives way
    // to en and not to the device's ru.
    const std::array<QString, 3> cases[] = {
        {"none", "ru", "ru"}, {"none", "de", "en"}, {"ru", "en", "ru"}, {"fr", "ru", "en"}, {"kk", "ru", "en"}};
    for (const auto& [stored, device, expected] : cases) {
        AppData::SelectedLocaleConfig.SetValue(stored);
        system.device.languageCode = device;
        Await(settings.Init());
        EXPECT_EQ(settings.LoadingText(), "Loading in " + expected);
        EXPECT_EQ(TextFieldData::CurrentLanguageCode, expected);
        // The language loaded instead is not written over the stored choice.
        EXPECT_EQ(AppData::SelectedLocaleConfig.Value(), stored);
    }
    EXPECT_FALSE(settings.TryChangeLocale("de"));
    // Without even the en table there is nothing to fall back on, so Init fails.
    content.tables.clear();
    EXPECT_THROW(Await(settings.Init()), FileNotFoundError);
}

TEST_F(LanguageTest, AnOlderTableGetsTheProgramsOwnTextsAndNoOthers)
{
    InstallPackedTexts("ru");
    // This must be read before Init puts another table in its place.
    const QString ownText = TextFieldData::GetText(9100);
    AppData::SelectedLocaleConfig.SetValue("ru");
    Await(settings.Init());
    // Content's table has no 9100, so the text can come only from the program's own. An id outside
    // those, such as 87, stays missing.
    EXPECT_EQ(TextFieldData::FindText(9100), ownText);
    EXPECT_EQ(TextFieldData::FindText(87), std::nullopt);

    // A text that the table brings itself wins over the program's, and the gaps, such as 9101, are
    // still filled.
    TextFieldData::Init(WithOwnTexts({{"9100", "Eigener Text"}}, "de"));
    EXPECT_EQ(TextFieldData::GetText(9100), "Eigener Text");
    EXPECT_TRUE(TextFieldData::FindText(9101));
}

TEST_F(LanguageTest, AMissingTextIsCorruptionOnlyOnceTheTableIsThere)
{
    int reports = 0;
    QObject::connect(&TextFieldData::Events(), &TextFieldEvents::OnCorruptedTextFound, &settings, [&] { ++reports; });
    TextFieldData::Reset();
    // Before there is a table, a missing text gives the same placeholder but is not reported.
    EXPECT_EQ(TextFieldData::GetText(5), "#text");
    EXPECT_FALSE(TextFieldData::CorruptedTextFound);

    TextFieldData::CurrentLanguageCode = "ar";
    // Tips are the texts whose key begins with "advice", in the order of the table: B comes before
    // A, and "no advice" is left out.
    TextFieldData::Init({{"advice2", "B"}, {"5", "<b>نص</b> (H2O)"}, {"no advice", "C"}, {"advice1", "A"}});
    EXPECT_EQ(TextFieldData::GetText(5), "<b>نص</b> (H2O)");
    EXPECT_EQ(TextFieldData::GetAllTips(), (QStringList{"B", "A"}));
    // Two lookups of the same missing text make two reports, as repeats are not merged.
    EXPECT_EQ(TextFieldData::GetText(6) + TextFieldData::GetText(6), "#text#text");
    EXPECT_EQ(reports, 2);
}

} // namespace movra::core
