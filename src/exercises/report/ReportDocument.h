#pragma once

#include "exercises/report/PdfFonts.h"

#include <QColor>
#include <QTextCursor>
#include <QTextDocument>

namespace movra::exercises {

/// The pages of a report, A4 across, filled from the top with plain text.
class ReportDocument
{
public:
    struct Cell
    {
        QString Text;
        QColor Background{};
    };

    explicit ReportDocument(const PdfFonts& fonts);

    void AddLogo(const QImage& logo);
    void AddSpace(int lines = 1);
    void AddLineSeparator();
    void AddHeaderContentPair(const QString& header, const QString& content);
    /// `cells` go row by row. The headers come again on every page.
    void AddTable(const QStringList& headers, const std::vector<Cell>& cells);

    QByteArray ToPdf(const QString& title);

private:
    void StartParagraph(const QTextBlockFormat& format = {});

    QTextDocument _document;
    QTextCursor _cursor{&_document};
    QTextCharFormat _regular;
    QTextCharFormat _bold;
    /// A document begins with an empty paragraph.
    bool _hasUnusedParagraph = true;
};

} // namespace movra::exercises
