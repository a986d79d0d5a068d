/*
 * Exports real PDF files and reads them back as text, font lists and page images with command-line
 * tools. The fixture sets the result folder and copies in the fonts that the exporter needs. Texts
 * of a language have to be installed before a report in it is exported, since the language code
 * passed to the exporter does not install them. Further tests cover file names, percentages and
 * durations.
 */
#include "core/texts/TextFieldData.h"
#include "exercises/report/PdfExporter.h"
#include "exercises/report/PdfTrialListener.h"
#include "exercises/report/TextIds.h"
#include "tests/core/support/CoreTest.h"
#include "tests/exercises/support/Pdf.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <gmock/gmock.h>

namespace movra::exercises {
namespace {

using namespace test;
using testing::ContainsRegex;
using testing::HasSubstr;

// Gives `count` answers of which the first `right` are correct. The others differ only in the case
// of one letter, so they also show that the comparison is case-sensitive.
std::vector<TrialAnswer> Answers(int right, int count)
{
    std::vector<TrialAnswer> answers;
    for (int index = 0; index < count; ++index)
        answers.push_back({QString("Question %1").arg(index), "Piston", index < right ? "Piston" : "piston"});
    return answers;
}

class ReportTest : public CoreTest
{
protected:
    ReportTest()
    {
        // The exporter member is already built when this body runs, so it has to look up the
        // folder and the fonts at export time.
        core::DirectoryPath::ResultPath.SetValue("~/Results/");
        InstallReportFonts(directoryPath);
    }

    // Writes a real file on each call, so a repeated name meets the files of the calls before.
    QString FileNameFor(const QString& name, const QString& group)
    {
        return QFileInfo(exporter.Export({.Name = name, .Group = group}, {}, "en")).fileName();
    }

    PdfExporter exporter{system.device, directoryPath};
};

TEST_F(ReportTest, HoldsTheLearnerAndEveryAnswerAsPlainText)
{
    // With the wrong answer added next, 10 of 80 are right: 12.5 percent, which is printed as 12.
    auto answers = Answers(10, 79);
    answers.push_back(
        {"Is <b>this</b> a long question that does not fit on one line of its cell & wraps?", "true", ""});
    const QString path = exporter.Export({"Әлия <i>", "7/B", "01:15", "Physics/Machines", "Engine"}, answers, "en");
    SavePdfPages(path, "report-long");

    const std::string text = PdfText(path);
    for (const char* expected : {"Name: Әлия <i>", "Group: 7/B", "Time spent: 01:15", "Category: Physics/Machines",
                                 "Model: Engine", "<b>this</b>", "Correct answers: 12%"})
        EXPECT_THAT(text, HasSubstr(expected));
    // The space after the number keeps "Question 1" from also matching "Question 10".
    for (int row = 0; row < 79; ++row)
        EXPECT_EQ(QString::fromStdString(text).count(QString("Question %1 ").arg(row)), 1) << row;
}

TEST_F(ReportTest, ARowStaysOnOnePageUnlessItIsTallerThanOne)
{
    // Questions of one to four lines, and answers of one or two, so that rows of every height meet a page's end.
    std::vector<TrialAnswer> answers;
    for (int row = 0; row < 90; ++row) {
        // The question repeats its words 0 to 6 times. For the answer, `row % 3 / 2` is 0, 0, 1 in
        // turn, so every third row has two repeats. The marks r…a and r…z enclose the question,
        // and u… stands in the user's answer.
        const QString words = QString("how many turns does the crankshaft make ").repeated(row % 7);
        answers.push_back({QString("r%1a %2in one cycle r%1z").arg(row).arg(words),
                           QString("two turns ").repeated(1 + row % 3 / 2), QString("u%1").arg(row)});
    }
    // 900 words fill more than a page, so this row alone has to split.
    answers.push_back({"big0a " + QString("turn ").repeated(900) + "big0z", "two", "u90"});

    for (const QString language : {"en", "ru", "kk", "ar"}) {
        InstallTexts(language);
        const QString path = exporter.Export({.Name = "Ann"}, answers, language);
        if (language == "ar")
            SavePdfPages(path, "report-rows-" + language);
        // pdftotext ends each page with a form feed; the empty piece after the last one is
        // dropped.
        const QStringList pages = QString::fromStdString(PdfText(path)).split('\f', Qt::SkipEmptyParts);
        // Finds the one page that holds a mark. The list gets the page number once for each match,
        // so a lost or repeated text fails the size check, and a lost one gives -1. The word
        // boundaries keep u1 from matching u10.
        const auto pageOf = [&](const QString& mark) {
            QList<int> found;
            for (int page = 0; page < pages.size(); ++page)
                found.append(QList<int>(pages[page].count(QRegularExpression("\\b" + mark + "\\b")), page));
            EXPECT_EQ(found.size(), 1) << mark.toStdString() << " in " << language.toStdString();
            return found.value(0, -1);
        };
        for (int row = 0; row < 90; ++row) {
            const int page = pageOf(QString("r%1a").arg(row));
            EXPECT_EQ(pageOf(QString("r%1z").arg(row)), page) << row << " in " << language.toStdString();
            EXPECT_EQ(pageOf(QString("u%1").arg(row)), page) << row << " in " << language.toStdString();
        }
        EXPECT_LT(pageOf("big0a"), pageOf("big0z"));
        // Text in the Arabic fonts comes back from the file without most of its letters.
        for (const QString& page : pages)
            EXPECT_TRUE(language == "ar" || page.contains(core::TextFieldData::GetText(TextId::ReportCorrectAnswer)));
    }
}

TEST_F(ReportTest, EmbedsTheFontsOfTheLanguageOrASerif)
{
    EXPECT_THAT(PdfFontList(exporter.Export({.Name = "Ann"}, {}, "de")), ContainsRegex("PTSans-Bold.*PTSans-Regular"));

    // Fonts are looked up anew for each export: without the bold file the report is still made,
    // with the regular font alone.
    QFile::remove(directoryPath.PDFCreatorDependencies() + "PTSans-Bold.ttf");
    const std::string fonts = PdfFontList(exporter.Export({.Name = "Ann"}, {}, "en"));
    EXPECT_THAT(fonts, HasSubstr("PTSans-Regular"));
    EXPECT_THAT(fonts, Not(HasSubstr("PTSans-Bold")));

    InstallTexts("ar");
    const QString arabic = exporter.Export({.Name = "ليلى", .TimeSpent = "01:15"}, Answers(1, 2), "ar");
    EXPECT_THAT(PdfFontList(arabic), HasSubstr("Amiri"));
    SavePdfPages(arabic, "report-ar");
}

TEST_F(ReportTest, DatesTimesAndNumbersReadLeftToRightInAnArabicReport)
{
    InstallTexts("ar");
    const std::string text =
        PdfText(exporter.Export({.Name = "ليلى", .Group = "7-2", .TimeSpent = "01:00:15"}, Answers(1, 2), "ar"));
    EXPECT_THAT(text, ContainsRegex(R"(\b[0-9]{2}-[0-9]{2}-[0-9]{4} [0-9]{2}:[0-9]{2}\b)"));
    // Reordered from right to left, "7-2" would come back as "2-7". The spaces make sure that the
    // whole value is matched.
    for (const char* expected : {" 7-2 ", " 01:00:15 ", " 50% "})
        EXPECT_THAT(text, HasSubstr(expected));
}

TEST_F(ReportTest, FileNamesAreCleanShortAndNeverTaken)
{
    // Outside Windows only the slash and the line break are dropped, and the colon stays.
    EXPECT_THAT(FileNameFor("../A:n\nn", "7/B").toStdString(),
                testing::MatchesRegex(R"(\.\.A:nn 7B [0-9]{2}-[0-9]{2}-[0-9]{4} [0-9]{2}-[0-9]{2}\.pdf)"));
    // The limit is in bytes, not characters: the name alone would take 800 bytes in UTF-8 and the
    // group 400.
    EXPECT_LE(FileNameFor(QString("😀").repeated(200), QString("Я").repeated(200)).toUtf8().size(), 255);

    // Of three, at least two fall into one minute.
    const QSet<QString> names{FileNameFor("Bo", ""), FileNameFor("Bo", ""), FileNameFor("Bo", "")};
    EXPECT_EQ(names.size(), 3);
    // The name ends with the minute, and a name already taken gets a 1 directly after it.
    EXPECT_FALSE(QStringList(names.values()).filter(QRegularExpression(R"(-\d\d1\.pdf$)")).empty());

    system.device.kind = PlatformKind::Windows;
    // In this raw string `\n` is a backslash and a letter. Windows also forbids the colon,
    // backslash, question mark and angle brackets, which leaves "Ann" and "7".
    EXPECT_TRUE(FileNameFor(R"(A:n\n?)", "<7>").startsWith("Ann 7 "));
}

TEST_F(ReportTest, PercentagesAndTimes)
{
    // Halves go to the even number: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38. No
    // answers at all give 0 instead of a division by zero.
    for (const auto [right, count, percentage] : {std::array{0, 0, 0}, {1, 8, 12}, {3, 8, 38}, {2, 3, 67}})
        EXPECT_EQ(PdfExporter::GetCorrectAnswersPercentage(Answers(right, count)), percentage);
    EXPECT_EQ(PdfTrialListener::SecondsToString(3599.4), "59:59");
    // Rounding has to carry into the hour, which is shown only once there is one.
    EXPECT_EQ(PdfTrialListener::SecondsToString(3599.9996), "01:00:00");
}

} // namespace
} // namespace movra::exercises
