/*
 * Shows a single downloads row from a QML file written to a temporary path, finds it by its label
 * and checks that one click on its cancel button emits the cancelled signal exactly once.
 */
#include "tests/platform/support/TestEnvironment.h"
#include "tests/ui/support/InterfaceFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace movra::catalog {
namespace {

using namespace test;

using DownloadRows = InterfaceFixture;

TEST_F(DownloadRows, TheSpareRowShowsItsCourseAndCancelsIt)
{
    const QString row = TempPath("Row.qml");
    WriteFile(row, "import Movra.Catalog\nDownloadsItem { objectName: 'row'; width: 480; label: 'Gearbox' }");
    ShowTemplate(row);
    const QSignalSpy cancelled(&Get("row"), SIGNAL(cancelled()));
    user.Find("Gearbox");
    user.Click("cancelDownload");
    EXPECT_EQ(cancelled.size(), 1);
}

} // namespace
} // namespace movra::catalog
