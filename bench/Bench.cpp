/*
 * Provides the measuring tools and the entry point of the benchmark program. Time figures pass
 * through one median routine that differs only in the clock it is given, and memory figures come
 * from the kernel's status text for this process. The entry point lets GoogleTest take its own
 * flags first, then either lists the tests or swaps the default printer for one that shows
 * failures, so that standard output stays a plain list of figures.
 */
#include "bench/Bench.h"

#include "platform/runtime/Error.h"
#include "tests/platform/support/GltfBuilder.h"
#include "tests/platform/support/TestEnvironment.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <malloc.h>

namespace movra::bench {

namespace {

// A line such as "VmRSS:   204800 kB" is reduced to single spaces, its second word is taken, and
// 204800 / 1024 gives 200 MiB. The name must include the colon. Without a matching line the figure
// is 0.
double MemoryFigure(const QByteArray& name)
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.simplified().split(' ').value(1).toDouble() / 1024;
    }
    return 0;
}

/// Keeps the output to figures and failures.
class FailurePrinter : public testing::EmptyTestEventListener
{
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (result.failed())
            std::fprintf(stderr, "%s:%d: %s\n", result.file_name(), result.line_number(), result.message());
    }
};

int PrintNames()
{
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int i = 0; i < all.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *all.GetTestSuite(i);
        for (int k = 0; k < suite.total_test_count(); ++k)
            std::printf("%s.%s\n", suite.name(), suite.GetTestInfo(k)->name());
    }
    return 0;
}

// `runs` must be at least 1, because the middle element is read without a check. For an even count
// it is the upper of the two middle values: of 4 times, the third smallest.
double Median(const std::function<void()>& action, int runs, const std::function<double()>& clock)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const double start = clock();
        action();
        times.push_back(clock() - start);
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

} // namespace

void Report(const QString& name, double value, const QString& unit)
{
    std::printf("%s %s %s\n", qPrintable(name), qPrintable(QString::number(value, 'g', 4)), qPrintable(unit));
    std::fflush(stdout);
}

double Milliseconds(const std::function<void()>& action, int runs)
{
    return Median(action, runs, [] {
        return double(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count());
    });
}

double ThreadMilliseconds(const std::function<void()>& action, int runs)
{
    return Median(action, runs, [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    });
}

double ResidentMiB()
{
    // Hands free heap pages back to the system first, so that memory already freed does not count
    // as growth between two readings.
    malloc_trim(0);
    return MemoryFigure("VmRSS:");
}

double PeakResidentMiB()
{
    return MemoryFigure("VmHWM:");
}

ViewerFigures RunViewerOnEngine()
{
    QProcess viewer;
    viewer.start("/usr/bin/time", {"-f", "%e %M", "f3d", test::ENGINE_MODEL, "--resolution=1280,720",
                                   "--output=" + test::TempPath("viewer.png")});
    if (!viewer.waitForFinished(120'000) || viewer.exitCode() != 0)
        throw Error("The model viewer failed: " + QString::fromUtf8(viewer.readAllStandardError()));
    // `time` writes its figures after whatever the viewer wrote to the same channel, hence the
    // last line. "1.52 204800" becomes 1520 ms and 200 MiB.
    const auto figures = viewer.readAllStandardError().trimmed().split('\n').last().split(' ');
    return {figures.value(0).toDouble() * 1000, figures.value(1).toDouble() / 1024};
}

} // namespace movra::bench

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1 && argv[1] == std::string_view("--list"))
        return movra::bench::PrintNames();

    auto& listeners = testing::UnitTest::GetInstance()->listeners();
    // Release passes ownership to the caller, so the default printer must be deleted here. Append
    // takes ownership of the new one.
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new movra::bench::FailurePrinter);
    return movra::test::RunTests(argc, argv, movra::test::Display::Virtual);
}
