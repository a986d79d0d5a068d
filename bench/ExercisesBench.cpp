/*
 * Measures two heavy moments of an exercise: dragging a label across a model with 500 parts, and
 * exporting a report of 2000 answers to PDF. The first repeats a single mouse move and takes the
 * median, the second is timed once as a whole.
 */
#include "bench/Bench.h"
#include "exercises/labels/TrialLabels.h"
#include "exercises/report/PdfExporter.h"
#include "tests/exercises/support/Pdf.h"
#include "tests/exercises/support/TrialFixture.h"

namespace movra::exercises {
namespace {

using namespace test;
using ExercisesBench = TrialFixture;

TEST_F(ExercisesBench, DraggingALabel)
{
    // Lays the parts out in 25 columns and 20 rows. Part 499 gets (24 - 12, 19 - 10) * 0.2, that
    // is (2.4, 1.8).
    for (int index = 0; index < 500; ++index)
        AddPart(QString("Part %1").arg(index), Vec3(index % 25 - 12, index / 25 - 10, 0) * 0.2, 0.1);
    Begin("LabelsPanel {}", TrialLabels::Answers());
    Advance(2s);
    // Pressed and not released, so the moves below are parts of one drag.
    user.Press(user.CentreOf(user.Find("partLabel")));

    // Beside the model the ray finds nothing, so that every rectangle is fitted anew.
    int move = 0;
    bench::Report("label_drag_500_objects",
                  bench::Milliseconds([&] { user.MoveTo(BACKGROUND + QPoint(++move, 0)); }, 100), "ms");
}

TEST_F(ExercisesBench, WritingAReport)
{
    core::DirectoryPath::ResultPath.SetValue("~/Results/");
    InstallReportFonts(directoryPath);
    std::vector<TrialAnswer> answers;
    // Every third row, from row 0 on, has "Valve" where "Piston" is expected, so the report holds
    // both wrong and right answers.
    for (int row = 0; row < 2000; ++row)
        answers.push_back({QString("Which part is number %1?").arg(row), "Piston", row % 3 ? "Piston" : "Valve"});
    const PdfExporter exporter(system.device, directoryPath);
    bench::Report("report_2000_rows", bench::Milliseconds([&] { exporter.Export({.Name = "Ann"}, answers, "en"); }),
                  "ms");
}

} // namespace
} // namespace movra::exercises
