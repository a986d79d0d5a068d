#pragma once

#include "exercises/report/PdfFonts.h"

#include <QColor>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace movra::exercises {

/// The pages of a report, A4 across, filled from the top with plain text. A row of a table stays on one page, unless
/// it is taller than a page.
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
    void StartSheet();
    QTextTable* InsertTable(const QStringList& headers, bool continued);

    /// Each sheet is laid out on pages of its own, so that a row that would cross the end of a page opens a new one.
    std::vector<std::unique_ptr<QTextDocument>> _sheets;
    QTextCursor _cursor;
    QTextCharFormat _regular;
    QTextCharFormat _bold;
    /// A document begins with an empty paragraph.
    bool _hasUnusedParagraph = true;
};

} // namespace movra::exercises
