#include "tests/journeys/support/OnlineJourney.h"

#include "content/analytics/IAnalyticsProvider.h"
#include "core/config/AppData.h"
#include "guidance/notifications/Notifications.h"
#include "tests/journeys/support/Samples.h"
#include "ui/controls/Toggle.h"

#include <QDirIterator>

namespace movra::test {

OnlineJourney::OnlineJourney() : CourseJourney(false)
{
    reachability.isReachable = true;
    // Its announcement would cover the menu.
    server.SetTitleData("global_news", "");
    // Each file is stored under its path relative to the bucket folder, so the store has the same
    // tree as the disk.
    const auto publish = [this](const QDir& bucket, const QStringList& patterns) {
        for (QDirIterator files(bucket.path(), patterns, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QString file = files.next();
            server.Put(bucket.relativeFilePath(file), ReadFile(file));
        }
    };
    publish(PackSamplesFor("https://content." + server.Address()), {"*"});
    // Rendering them again would take longer than the journey.
    publish(BuildPath("samples/package/bucket"), {"*.jpg"});
}

void OnlineJourney::AwaitLocalCopies()
{
    // The expected number comes from the store itself. With three catalog folders there, a file
    // that says "catalog_" twice keeps the wait going.
    const qsizetype catalogCount =
        QDir(server.BucketPath("BundlesAllCatalogs")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    ASSERT_TRUE(RunUntil([&] {
        const QString statuses = DataPath("Data/Books/statuses.json");
        return QFile::exists(DataPath("Data/RemoteSettings.dat")) && QFile::exists(statuses)
               && ReadFile(statuses).count("catalog_") == catalogCount;
    }));
}

void OnlineJourney::AwaitALaterEvent()
{
    // The mode is "0" just while the event is sent; then the test's own value returns.
    const QString mode = core::AppData::AutonomousMode.Value();
    core::AppData::AutonomousMode.SetValue("0");
    Service<content::IAnalyticsProvider>().TrackUserEvent("later");
    core::AppData::AutonomousMode.SetValue(mode);
    // The emptiness check has to come first, as `back()` needs an element.
    const auto hasArrived = [this] {
        const Json events = server.Events();
        return !events.empty() && Field<QString>(events.back(), "name").endsWith("later");
    };
    ASSERT_TRUE(RunUntil(hasArrived));
}

bool OnlineJourney::ToggleShows(const QString& expected, Duration limit)
{
    const auto* toggle = qobject_cast<ui::Toggle*>(user().Find("onlineModeToggle"));
    return RunUntil(
        [&] {
            // Dimmed wins over the switch position: at opacity 0.5 a toggle that is on counts as
            // "dimmed", not "on".
            return (toggle->opacity() < 1 ? "dimmed" : toggle->IsOn() ? "on" : "off") == expected;
        },
        limit);
}

void OnlineJourney::PublishTheStandInsNews()
{
    server.SetTitleData("global_news",
                        ParseJson(ReadFile(SourcePath("tools/stand-in/title-data.json")))["global_news"]);
}

std::shared_ptr<QStringList> OnlineJourney::RecordToasts()
{
    // The caller and the connection share the list. The popup is the connection's context, so
    // recording ends with the popup, while the headers gathered so far stay readable.
    auto headers = std::make_shared<QStringList>();
    guidance::Popup* toast = Service<guidance::Notifications>().property("popup").value<guidance::Popup*>();
    QObject::connect(toast, &guidance::Popup::Changed, toast,
                     [toast, headers] { headers->append(toast->property("header").toString()); });
    return headers;
}

} // namespace movra::test
