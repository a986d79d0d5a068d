#include "tests/journeys/support/OnlineJourney.h"

#include "tests/journeys/support/Samples.h"

#include <QDirIterator>

namespace movra::test {

OnlineJourney::OnlineJourney() : CourseJourney(false)
{
    reachability.isReachable = true;
    const QDir bucket(PackSamplesFor("https://content." + server.Address()));
    for (QDirIterator files(bucket.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString file = files.next();
        server.Put(bucket.relativeFilePath(file), ReadFile(file));
    }
}

} // namespace movra::test
