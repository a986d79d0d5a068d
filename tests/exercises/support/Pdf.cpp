/*
 * Runs the Poppler command-line tools on exported reports, so these have to be installed where the
 * tests run. A tool that fails throws, which fails the test with the tool's own message.
 */
#include "tests/exercises/support/Pdf.h"

#include "core/files/IDirectoryPath.h"
#include "platform/system/Files.h"
#include "platform/system/SystemPaths.h"
#include "tests/platform/support/TestEnvironment.h"

#include <QDir>
#include <QProcess>

namespace movra::test {
namespace {

std::string Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits without a time limit. A program that cannot be started also ends up here.
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        throw std::logic_error(program.toStdString() + " failed: " + process.readAllStandardError().toStdString());
    return process.readAllStandardOutput().toStdString();
}

} // namespace

void InstallReportFonts(const core::IDirectoryPath& directoryPath)
{
    // The folder has to exist first, as QFile::copy does not create it. Nor does it overwrite a
    // font already there.
    CreateFolder(directoryPath.PDFCreatorDependencies());
    for (const QFileInfo& font : QDir(SystemPaths::PackedRoot() + "/PDFCreator").entryInfoList({"*.ttf"}))
        QFile::copy(font.filePath(), directoryPath.PDFCreatorDependencies() + font.fileName());
}

std::string PdfText(const QString& path)
{
    // The last dash sends the text to standard output, which Run returns.
    return Run("pdftotext", {"-layout", path, "-"});
}

std::string PdfFontList(const QString& path)
{
    return Run("pdffonts", {path});
}

void SavePdfPages(const QString& path, const QString& name)
{
    const QDir folder(BuildPath("../screens"));
    folder.mkpath(".");
    // The name is only a prefix: pdftoppm adds the page number and the ending.
    Run("pdftoppm", {"-png", "-r", "96", path, folder.filePath(name)});
}

} // namespace movra::test
