#include "content/backend/IAuthenticationProvider.h"
#include "core/log/FileSerializer.h"
#include "core/mail/EmailSender.h"
#include "platform/system/Installation.h"
#include "platform/system/SystemPaths.h"
#include "scene/loading/CourseLoadingStarter.h"
#include "tests/journeys/support/OnlineJourney.h"
#include "tests/journeys/support/Samples.h"
#include "ui/message/CustomWindow.h"

#include <QDirIterator>

namespace movra::test {
namespace {

const QString PASSWORD = "annas-own-password";
const QString WRONG_PASSWORD = "annas-other-password";

class SecretsJourney : public OnlineJourney
{
protected:
    /// Whether the request of the account succeeds.
    template <class Operation, class... Texts> bool Account(Operation operation, const Texts&... texts)
    {
        // Both callbacks hold copies that share one result, so whichever is called decides what
        // Await() returns.
        const Promise<bool> result;
        (Service<content::IAuthenticationProvider>().*operation)(
            texts..., &stage(), [result] { result.Resolve(true); },
            [result](const QString&) { result.Resolve(false); });
        return Await(result.Wait());
    }

    /// What the stand-in services gave out or ask for, and the marks of a signed query.
    QStringList Secrets() const
    {
        QStringList secrets{PASSWORD, WRONG_PASSWORD, "X-Amz-", "Signature="};
        // at() throws for a key that is not there, so a renamed key fails the test instead of
        // quietly shortening the list.
        for (const char* key :
             {"AWSAccessKeyS3", "AWSSecretKeyS3", "YandexAuthToken", "GoogleAuthToken", "AzureSubKey"})
            secrets << ToText(server.UrlData().at(key));
        secrets << ToText(ParseJson(ReadFile(TempPath("stand-in/installation.json"))).at("mail").at("password"));
        const Json players = ParseJson(ReadFile(TempPath("stand-in/accounts.json")));
        // The tickets belong to the first account on the server, so Secrets() can be called only
        // after somebody has signed up.
        secrets << FromJson<QStringList>(players.at(0).at("tickets"));
        return secrets;
    }
};

TEST_F(SecretsJourney, NoneIsInAnyFileAfterADayOnline)
{
    using content::IAuthenticationProvider;
    Start();
    AwaitLocalCopies();
    EXPECT_TRUE(Account(&IAuthenticationProvider::SignUp, "anna", "anna@school.test", PASSWORD));
    // The wrong password is searched for as well, since a refused login could write it to a log.
    EXPECT_FALSE(Account(&IAuthenticationProvider::Login, "anna", WRONG_PASSWORD));
    EXPECT_TRUE(Account(&IAuthenticationProvider::Login, "anna", PASSWORD));
    Await(core::EmailSender::SendMessage("Results", "Well done", "anna@school.test"));
    EXPECT_TRUE(RunUntil([&] { return !server.Mails().empty(); }));

    // Failures are what quotes addresses in a log.
    server.Fault("PUT", "status", 403);
    OpenCourse(Sample::Water);
    EXPECT_TRUE(RunUntil([&] { return !server.Requests("PUT").isEmpty(); }));
    server.Fault("synthesize", "drop");
    OpenCourse(Sample::Acrylonitrile);
    EXPECT_TRUE(RunUntil([&] { return server.Requests("synthesize").size() > 1; }));
    server.Fault(".bundle", "status", 403);
    // The bundles are refused, so this ends in a message window and not in a scene.
    Service<scene::CourseLoadingStarter>().OpenCourse(Sample::Eye, {});
    user().Find<ui::CustomWindow>();
    // Quitting first brings what is written at the end into the search.
    Quit();

    const QStringList secrets = Secrets();
    QStringList searched;
    // Hidden files and subfolders are included.
    for (QDirIterator files(DataPath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();)
        searched << files.next();
    // Shows that the search covers the folder really used, since an empty or wrong one would pass
    // without a finding.
    EXPECT_TRUE(searched.contains(core::FileSerializer::LogPath()));
    // The preferences lie outside the data folder and are added by hand.
    for (const QString& file : searched << SystemPaths::ConfigRoot() + "/preferences.ini") {
        const QByteArray content = ReadFile(file);
        for (const QString& secret : secrets) {
            // A secret inside an address may be percent-encoded: "Signature=" would appear there
            // as "Signature%3D". Both spellings are looked for.
            EXPECT_FALSE(content.contains(secret.toUtf8()) || content.contains(QUrl::toPercentEncoding(secret)))
                << qPrintable(secret + " is in " + file);
        }
    }
}

} // namespace
} // namespace movra::test
