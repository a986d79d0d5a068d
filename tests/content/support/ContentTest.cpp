#include "tests/content/support/ContentTest.h"

#include "core/texts/TextFieldData.h"

namespace movra::test {

bool FakeLanguage::TryChangeLocale(const QString& id)
{
    core::TextFieldData::CurrentLanguageCode = locales.first().Identifier = id;
    return true;
}

ContentTest::ContentTest(const QStringList& standInOptions) : server(standInOptions)
{
    store.Init(FromJson<content::S3UrlData>(server.UrlData()), FromJson<content::S3SecretData>(server.UrlData()));
    Await(status.Init());
    core::AppData::IsInternetAvailable = true;
}

} // namespace movra::test
