#include "tests/platform/support/TestEnvironment.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

// Suites whose names end in "Journey" or "Rendering" get a real window; starting a display is spared to the others.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const QString filter = QString::fromStdString(GTEST_FLAG_GET(filter));
    const bool needsDisplay = filter.contains(QRegularExpression("Journey|Rendering|^\\*"));
    // Tests run side by side, so none takes every core for drawing.
    qputenv("LP_NUM_THREADS", "2");
    using movra::test::Display;
    const Display display = needsDisplay ? Display::Virtual : Display::Offscreen;
    if (const QSize screen = movra::test::ScreenOfItsOwn(filter); screen.isValid())
        return movra::test::RunTests(argc, argv, display, screen);
    return movra::test::RunTests(argc, argv, display);
}
