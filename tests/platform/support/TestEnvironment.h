#pragma once

#include "platform/system/Files.h"

#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>

#include <iosfwd>

namespace movra::test {

enum class Display { Offscreen, Virtual };

/// Runs the selected tests in a Qt application. Each test has a home folder of its own, which HOME and the XDG
/// variables point into, and fails on any warning from QML; a journey also fails on any warning or error in Qt's log.
/// Set MOVRA_TEST_LOG to see the log of tests that pass. A virtual display is a screen of that size.
int RunTests(int argc, char** argv, Display display, QSize screen = {2560, 1440});
/// The screen of its own that a suite named for one, as Screen1024x600Journey, gets when the filter selects nothing
/// but tests of that suite; otherwise an invalid size.
QSize ScreenOfItsOwn(const QString& filter);

/// A path below the running test's home folder.
QString TempPath(const QString& relativePath = {});

/// A path below the root of the source tree.
QString SourcePath(const QString& relativePath = {});

/// A path below the build folder of this preset.
QString BuildPath(const QString& relativePath = {});

/// Both throw on failure; writing makes the folders on the way.
using movra::ReadFile;
void WriteFile(const QString& path, const QByteArray& content);

/// Every message of Qt's log since the test began.
QStringList LoggedMessages();
/// How many of them hold `text`.
int CountLogged(const QString& text);
/// The running test provokes a warning or error that holds `text`, which is no fault of the journey.
void AllowWarning(const QString& text);
/// The same for each warning or error that `pattern` matches.
void AllowWarning(const QRegularExpression& pattern);

} // namespace movra::test

/// Lets GoogleTest show texts.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
