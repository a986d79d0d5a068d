/*
 * Runs the tests in a controlled environment: a temporary home for each test, an optional X server
 * of the process's own, and a record of all Qt messages. RunTests sets the environment variables
 * first and creates the application after, since Qt reads them at its start. During the run a
 * listener renews the home and clears the record before each test, then afterwards finishes
 * pending work and turns unexpected warnings into failures. The path and log helpers below work on
 * that same state.
 */
#include "tests/platform/support/TestEnvironment.h"

#include "platform/runtime/Async.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/GuardedApplication.h"
#include "platform/system/Installation.h"

#include <QDir>
#include <QMutex>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// In the global namespace like QString itself, which is where GoogleTest's lookup finds it.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Printed as a std::string, so that unprintable bytes are escaped.
void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

namespace movra::test {

namespace {

// The home of the running test. It is empty until the first test starts.
std::unique_ptr<QTemporaryDir> home;
// Guards the lists below, as messages can come from worker threads.
QMutex logMutex;
QStringList logged;
QStringList qmlWarnings;
QStringList qtWarnings;
QStringList allowedWarnings;
std::vector<QRegularExpression> allowedPatterns;

void Record(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QMutexLocker lock(&logMutex);
    logged.append(message);
    // Some QML messages carry the file only in their text, so both places are looked at.
    const bool isFromQml = QByteArrayView(context.file).endsWith(".qml") || message.contains(".qml:");
    if (isFromQml && type != QtDebugMsg && type != QtInfoMsg)
        qmlWarnings.append(message);
    else if (type == QtWarningMsg || type == QtCriticalMsg)
        qtWarnings.append(message);
    if (type == QtFatalMsg || qEnvironmentVariableIsSet("MOVRA_TEST_LOG"))
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

void MoveIntoNewHome()
{
    // The new folder is made before the old one is deleted, so the two never share a path.
    home = std::make_unique<QTemporaryDir>();
    qputenv("HOME", home->path().toUtf8());
    // Gives, for example, XDG_DATA_HOME the folder "data" inside the home.
    for (const char* kind : {"DATA", "CONFIG", "CACHE", "STATE"})
        qputenv(QByteArray("XDG_") + kind + "_HOME", home->filePath(QString(kind).toLower()).toUtf8());
    qputenv("XDG_RUNTIME_DIR", home->path().toUtf8());
}

class Isolation : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override
    {
        MoveIntoNewHome();
        // Has to follow the move, as it reads from the new home. The lists are cleared last, so
        // that messages from the reload do not count against the test.
        Installation::Current().Reload();
        const QMutexLocker lock(&logMutex);
        logged.clear();
        qmlWarnings.clear();
        qtWarnings.clear();
        allowedWarnings.clear();
        allowedPatterns.clear();
    }

    void OnTestEnd(const testing::TestInfo& test) override
    {
        // Lets workers, posted events, deferred deletions and one frame of no length finish, so
        // that late warnings still belong to this test. This comes before the lock, because Record
        // takes the same mutex and would block on it.
        WaitForWorkers();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FrameLoop::Instance().Step(0);

        const QMutexLocker lock(&logMutex);
        qmlWarnings.removeDuplicates();
        // GoogleTest passes end events to appended listeners before its printer, so a failure
        // raised here is still reported with the test.
        EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
        // QML warnings fail any test, other Qt warnings only suites whose name ends in "Journey",
        // after the allowed ones are taken out.
        if (QByteArrayView(test.test_suite_name()).endsWith("Journey")) {
            for (const QString& allowed : allowedWarnings)
                qtWarnings.removeIf([&](const QString& warning) { return warning.contains(allowed); });
            for (const QRegularExpression& allowed : allowedPatterns)
                qtWarnings.removeIf([&](const QString& warning) { return allowed.match(warning).hasMatch(); });
            qtWarnings.removeDuplicates();
            EXPECT_TRUE(qtWarnings.isEmpty()) << qtWarnings.join('\n').toStdString();
        }
        if (test.result()->Failed())
            std::fprintf(stderr, "The end of the log:\n%s\n",
                         qUtf8Printable(logged.mid(std::max<qsizetype>(0, logged.size() - 30)).join('\n')));
    }
};

/// An X server of this process's own, so that tests running side by side do not take each other's focus.
class VirtualDisplay
{
public:
    explicit VirtualDisplay(QSize screen)
    {
        const std::string size = QString("%1x%2x24").arg(screen.width()).arg(screen.height()).toStdString();
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0)
            qFatal("Cannot make a pipe");
        const std::string writeEnd = std::to_string(ends[1]);
        _process = fork();
        if (_process == 0) {
            // Ends the server if the tests die without running the destructor.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", size.c_str(), "-nolisten", "tcp",
                   "-noreset", nullptr);
            // Reached only if Xvfb could not be run. _exit skips the exit handlers, which belong
            // to the parent.
            _exit(1);
        }
        // The parent must close its copy of the write end; otherwise the read below would never
        // see the end of the pipe when the server fails.
        close(ends[1]);
        QByteArray display = ":";
        // The server writes its display number and a newline: "99" becomes ":99". A lone colon
        // means that it ended without one.
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
            display += digit;
        close(ends[0]);
        if (display == ":")
            qFatal("Cannot start Xvfb");
        qputenv("DISPLAY", display);
    }

    ~VirtualDisplay()
    {
        kill(_process, SIGTERM);
        // Waits up to 500 * 10 ms = 5 seconds and repeats the signal each second, before it
        // resorts to SIGKILL.
        for (int polls = 1; polls <= 500; ++polls) {
            usleep(10'000);
            if (waitpid(_process, nullptr, WNOHANG) == _process)
                return;
            // A signal that comes just before the server starts to wait is seen only at its next timer, minutes later.
            if (polls % 100 == 0)
                kill(_process, SIGTERM);
        }
        kill(_process, SIGKILL);
        waitpid(_process, nullptr, 0);
    }

private:
    pid_t _process;
};

} // namespace

QSize ScreenOfItsOwn(const QString& filter)
{
    // Any other test in the same run would meet the small screen too.
    static const QRegularExpression pattern(R"(^Screen(\d+)x(\d+)Journey\.[^:-]*$)");
    // "Screen800x480Journey.Opens" gives 800 x 480. A filter with a colon or a minus, which could
    // select other tests, gives an empty size.
    const QRegularExpressionMatch screen = pattern.match(filter);
    return screen.hasMatch() ? QSize(screen.captured(1).toInt(), screen.captured(2).toInt()) : QSize();
}

int RunTests(int argc, char** argv, Display display, QSize screen)
{
    // Listing needs neither a server nor an application. The flags must have been parsed before
    // this call.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // Asks the system for the executable, as there is no application object yet to ask.
    const QString buildFolder = QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).path() + "/..";
    // Outside the temporary homes, so that compiled shaders last from one test and run to the
    // next.
    qputenv("MESA_SHADER_CACHE_DIR", QDir::cleanPath(buildFolder + "/shader-cache").toUtf8());
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("DBUS_SESSION_BUS_ADDRESS", qEnvironmentVariable("MOVRA_TEST_SESSION_BUS", "disabled:").toUtf8());
    MoveIntoNewHome();
    // Kept apart so that the home in which the application starts outlives the changes of home
    // between tests.
    const auto processHome = std::move(home);

    // Declared before the application, so the server is destroyed after it.
    std::optional<VirtualDisplay> server;
    if (display == Display::Virtual) {
        server.emplace(screen);
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }

    qInstallMessageHandler(Record);
    const GuardedApplication application(argc, argv);
    // GoogleTest takes ownership of the listener.
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    const int result = RUN_ALL_TESTS();
    home.reset();
    return result;
}

QString TempPath(const QString& relativePath)
{
    // Only usable once a test has started, since `home` is empty before that.
    return QDir::cleanPath(home->path() + '/' + relativePath);
}

QString SourcePath(const QString& relativePath)
{
    return QDir::cleanPath(MOVRA_SOURCE_DIR "/" + relativePath);
}

QString BuildPath(const QString& relativePath)
{
    // Needs the application object, unlike SourcePath.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../" + relativePath);
}

void WriteFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw Error("Cannot write " + path);
}

QStringList LoggedMessages()
{
    const QMutexLocker lock(&logMutex);
    return logged;
}

// Holds for the current test only, and matches any warning that contains the text.
void AllowWarning(const QString& text)
{
    const QMutexLocker lock(&logMutex);
    allowedWarnings.append(text);
}

void AllowWarning(const QRegularExpression& pattern)
{
    const QMutexLocker lock(&logMutex);
    allowedPatterns.push_back(pattern);
}

int CountLogged(const QString& text)
{
    // Counts messages that contain the text, not its occurrences. LoggedMessages takes the lock
    // itself, so it must not be held here.
    return static_cast<int>(LoggedMessages().filter(text).size());
}

} // namespace movra::test
