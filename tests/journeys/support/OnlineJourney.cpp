#include "tests/journeys/support/OnlineJourney.h"

#include "tests/journeys/support/Samples.h"
#include "ui/controls/Toggle.h"

#include <QDirIterator>

namespace movra::test {

OnlineJourney::OnlineJourney() : CourseJourney(false)
{
    reachability.isReachable = true;
    // Its announcement would cover the menu.
    server.SetTitleData("global_news", "");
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
    const qsizetype catalogCount =
        QDir(server.BucketPath("BundlesAllCatalogs")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    ASSERT_TRUE(RunUntil([&] {
        const QString statuses = DataPath("Data/Books/statuses.json");
        return QFile::exists(DataPath("Data/RemoteSettings.dat")) && QFile::exists(statuses)
               && ReadFile(statuses).count("catalog_") == catalogCount;
    }));
}

bool OnlineJourney::ToggleShows(const QString& expected, Duration limit)
{
    const auto* toggle = qobject_cast<ui::Toggle*>(user().Find("onlineModeToggle"));
    return RunUntil(
        [&] {
            return (toggle->opacity() < 1 ? "dimmed" : toggle->IsOn() ? "on" : "off") == expected;
        },
        limit);
}

void OnlineJourney::PublishTheStandInsNews()
{
    server.SetTitleData("global_news",
                        ParseJson(ReadFile(SourcePath("tools/stand-in/title-data.json")))["global_news"]);
}

} // namespace movra::test
