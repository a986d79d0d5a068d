#pragma once

#include <QString>

#include <string>

namespace movra::core {
class IDirectoryPath;
}

namespace movra::test {

/// Puts the packed fonts where the start-up would.
void InstallReportFonts(const core::IDirectoryPath& directoryPath);

std::string PdfText(const QString& path);
/// The table of its fonts.
std::string PdfFontList(const QString& path);
/// Saves the pages as build/screens/<name>-<page>.png.
void SavePdfPages(const QString& path, const QString& name);

} // namespace movra::test
