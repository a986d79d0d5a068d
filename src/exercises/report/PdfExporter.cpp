/*
 * Builds the PDF report of a learner's answers and stores it under a free name in the results
 * folder. `Export` drives it all: it loads the fonts for the language, picks a path from the name,
 * group and current time, fills the document with head, answer table and percentage, and writes it
 * last. Failures travel to the caller as exceptions, and `LoggedStep` marks in the log how far the
 * export came.
 */
#include "exercises/report/PdfExporter.h"

#include "core/files/DirectoryPath.h"
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "exercises/report/LoggedStep.h"
#include "exercises/report/ReportDocument.h"
#include "exercises/report/TextIds.h"
#include "platform/system/Files.h"
#include "platform/system/IDevice.h"
#include "platform/system/SystemPaths.h"
#include "ui/util/Extensions.h"

#include <QDateTime>
#include <QDir>
#include <QImage>

#include <cmath>

namespace movra::exercises {
namespace {

constexpr auto LOGO_PATH = "PDFCreator/Logo.png";
/// Two of them, the date, a copy number and the endings stay within the 255 bytes of a file name.
constexpr int MAX_NAME_ELEMENT_BYTES = 110;

QString Text(int id)
{
    return core::TextFieldData::GetText(id);
}

QString GetDateNow()
{
    const LoggedStep step("PdfExporter - GetDateNow");
    return QDateTime::currentDateTime().toString("dd-MM-yyyy HH:mm");
}

QImage GetMovraLogo()
{
    // Data that cannot be decoded gives a null image, which ends the export before anything is
    // written.
    const QImage logo = QImage::fromData(ReadFile(CombinePath(SystemPaths::PackedRoot(), LOGO_PATH)));
    if (logo.isNull())
        throw Error("The report's logo is no picture");
    return logo;
}

std::vector<ReportDocument::Cell> GetCellsFromAnswers(const std::vector<TrialAnswer>& answers)
{
    const LoggedStep step("PdfExporter - GetCellsFromAnswers");
    std::vector<ReportDocument::Cell> cells;
    for (const TrialAnswer& answer : answers) {
        const QColor color =
            answer.IsCorrect() ? PdfExporter::CORRECT_ANSWER_COLOR : PdfExporter::INCORRECT_ANSWER_COLOR;
        // Each answer gives three cells, in the order of the column headings in `AddAnswers`; only
        // the user's answer is coloured.
        cells.insert(cells.end(), {{answer.TrialName}, {answer.CorrectAnswer}, {answer.UserAnswer, color}});
    }
    return cells;
}

void AddHead(ReportDocument& document, const TrialInfo& info)
{
    document.AddLogo(GetMovraLogo());
    document.AddSpace(2);
    document.AddLineSeparator();
    document.AddSpace();
    document.AddHeaderContentPair(Text(TextId::ReportName), info.Name);
    document.AddHeaderContentPair(Text(TextId::ReportGroup), info.Group);
    document.AddSpace(2);
    document.AddHeaderContentPair(Text(TextId::Date), GetDateNow());
    document.AddHeaderContentPair(Text(TextId::ReportTimeSpent), info.TimeSpent);
    document.AddHeaderContentPair(Text(TextId::Category), info.Category);
    document.AddHeaderContentPair(Text(TextId::Model), info.Model);
    document.AddSpace();
    document.AddLineSeparator();
}

void AddAnswers(ReportDocument& document, const std::vector<TrialAnswer>& answers)
{
    document.AddSpace(2);
    document.AddTable({Text(TextId::ReportTask), Text(TextId::ReportCorrectAnswer), Text(TextId::ReportUserAnswer)},
                      GetCellsFromAnswers(answers));
    document.AddSpace();
    document.AddHeaderContentPair(Text(TextId::ReportPercentage),
                                  QString::number(PdfExporter::GetCorrectAnswersPercentage(answers)) + '%');
}

} // namespace

QString PdfExporter::Export(const TrialInfo& info, const std::vector<TrialAnswer>& answers,
                            const QString& langCode) const
{
    const LoggedStep step("PdfExporter - Export");
    PdfFonts fonts(_directoryPath.PDFCreatorDependencies());
    fonts.Init(langCode);
    const QString path = CreateFilePath(info);

    ReportDocument document(fonts);
    AddHead(document, info);
    AddAnswers(document, answers);

    CreateParentFolder(path);
    // The PDF is rendered in full before the write begins, so an error while rendering touches no
    // file.
    WriteFileAtomically(path, document.ToPdf(Text(TextId::TestResults)));
    return path;
}

int PdfExporter::GetCorrectAnswersPercentage(const std::vector<TrialAnswer>& answers)
{
    const LoggedStep step("PdfExporter - GetCorrectAnswersPercentage");
    // Without answers the division below would be 0 / 0, and its result has no valid conversion to
    // int.
    if (answers.empty())
        return 0;
    const auto correct = static_cast<float>(std::ranges::count_if(answers, &TrialAnswer::IsCorrect));
    // In the default rounding mode, 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38, and
    // 2 of 3 gives 67.
    return static_cast<int>(std::nearbyint(correct / static_cast<float>(answers.size()) * 100.0f));
}

QString PdfExporter::FreePath(const QString& baseName, const QString& extension)
{
    const QString folder = QDir(ExpandHome(core::DirectoryPath::ResultPath.Value())).absolutePath();
    QString path = CombinePath(folder, baseName + extension);
    // The number goes between name and extension: if "Test.pdf" and "Test1.pdf" exist, the result
    // is "Test2.pdf".
    for (int copy = 1; QFileInfo::exists(path); ++copy)
        path = CombinePath(folder, baseName + QString::number(copy) + extension);
    return path;
}

QString PdfExporter::DateForFileName(const QDateTime& time)
{
    // A hyphen parts hours and minutes, because Windows allows no colon in a file name; the date
    // inside the report keeps its colon.
    return time.toString("dd-MM-yyyy HH-mm");
}

QString PdfExporter::CreateFilePath(const TrialInfo& info) const
{
    const LoggedStep step("PdfExporter - CreateFilePath");
    return FreePath(GetFileName(info), ".pdf");
}

QString PdfExporter::GetFileName(const TrialInfo& info) const
{
    const LoggedStep step("PdfExporter - GetFileName");
    QStringList elements{CleanNameElement(info.Name), CleanNameElement(info.Group),
                         DateForFileName(QDateTime::currentDateTime())};
    // A null string equals an empty one, so this drops a name or group with nothing left after
    // cleaning, and `join` leaves no stray spaces. The date is always there, so the file name is
    // never empty.
    elements.removeAll(QString());
    return elements.join(' ');
}

QString PdfExporter::CleanNameElement(QString text) const
{
    // Line breaks, tabs and other control characters go first.
    text.removeIf([](QChar character) { return character.category() == QChar::Other_Control; });
    // Windows forbids more characters than the slash that separates folders elsewhere. Trimming
    // comes last, to catch spaces laid bare by the removal.
    text = ui::Extensions::Remove(text, _device.Kind() == PlatformKind::Windows ? uR"(/\:*?"<>|)" : u"/").trimmed();
    // Counts UTF-16 units, not bytes. No unit takes less than one byte in UTF-8, so nothing that
    // could fit is lost, and the loop below stays short.
    text.truncate(MAX_NAME_ELEMENT_BYTES);
    // Cuts down to the byte limit: 110 Cyrillic letters take 220 bytes and shrink to 55 letters.
    // The second condition removes the first half of a surrogate pair whose other half was cut
    // off.
    while (text.toUtf8().size() > MAX_NAME_ELEMENT_BYTES || (!text.isEmpty() && text.back().isHighSurrogate()))
        text.chop(1);
    return text;
}

} // namespace movra::exercises
