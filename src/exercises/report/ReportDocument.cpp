#include "exercises/report/ReportDocument.h"

#include "exercises/report/LoggedStep.h"
#include "platform/runtime/Error.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTextTable>

namespace movra::exercises {
namespace {

constexpr int POINTS_PER_INCH = 72;
/// In the units of the layout, which rounds lines and cells to whole ones.
constexpr int POINT = 10;
constexpr QSizeF LOGO_BOX{140 * POINT, 120 * POINT};

QFont InLayoutUnits(QFont font)
{
    font.setPixelSize(font.pointSize() * POINT);
    return font;
}

QPageLayout PageLayout()
{
    return {QPageSize(QPageSize::A4), QPageLayout::Landscape, {24, 12, 24, 12}, QPageLayout::Point};
}

QTextBlockFormat Aligned(Qt::Alignment alignment)
{
    QTextBlockFormat format;
    format.setAlignment(alignment);
    return format;
}

QTextTableFormat TableFormat(int columns)
{
    QTextTableFormat format;
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setColumnWidthConstraints(
        QList<QTextLength>(columns, QTextLength(QTextLength::PercentageLength, 100.0 / columns)));
    format.setTopMargin(15 * POINT);
    format.setBottomMargin(POINT);
    format.setHeaderRowCount(1);
    format.setCellSpacing(0);
    format.setCellPadding(2 * POINT);
    format.setBorder(0);
    return format;
}

void Fill(QTextTableCell cell, const ReportDocument::Cell& content, const QTextCharFormat& font)
{
    QTextTableCellFormat format;
    format.setFont(font.font());
    format.setBottomPadding(5 * POINT);
    // Two neighbours make a line between them; collapsed borders take far longer to lay out.
    format.setBorder(0.3 * POINT);
    format.setBorderBrush(Qt::black);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    if (content.Background.isValid())
        format.setBackground(content.Background);
    cell.setFormat(format);

    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setBlockFormat(Aligned(Qt::AlignHCenter));
    cursor.insertText(content.Text, font);
}

} // namespace

ReportDocument::ReportDocument(const PdfFonts& fonts)
{
    const LoggedStep step("PdfExporter - CreateDocument");
    _regular.setFont(InLayoutUnits(fonts.RegularFont));
    _bold.setFont(InLayoutUnits(fonts.BoldFont));
    _document.setDefaultFont(_regular.font());
    _document.setUndoRedoEnabled(false);
    _document.setUseDesignMetrics(true);
    _document.setDocumentMargin(0);
}

void ReportDocument::StartParagraph(const QTextBlockFormat& format)
{
    if (std::exchange(_hasUnusedParagraph, false))
        _cursor.setBlockFormat(format);
    else
        _cursor.insertBlock(format, _regular);
}

void ReportDocument::AddLogo(const QImage& logo)
{
    _document.addResource(QTextDocument::ImageResource, QUrl("logo"), logo);
    const QSizeF size = QSizeF(logo.size()).scaled(LOGO_BOX, Qt::KeepAspectRatio);
    QTextImageFormat image;
    image.setName("logo");
    image.setWidth(size.width());
    image.setHeight(size.height());
    StartParagraph(Aligned(Qt::AlignRight | Qt::AlignAbsolute));
    _cursor.insertImage(image);
}

void ReportDocument::AddSpace(int lines)
{
    for (int line = 0; line < lines; ++line)
        StartParagraph();
}

void ReportDocument::AddLineSeparator()
{
    QTextBlockFormat rule;
    rule.setLineHeight(POINT, QTextBlockFormat::FixedHeight);
    rule.setBackground(Qt::black);
    StartParagraph(rule);
    QTextCharFormat thin;
    thin.setProperty(QTextFormat::FontPixelSize, 1);
    _cursor.setBlockCharFormat(thin);
}

void ReportDocument::AddHeaderContentPair(const QString& header, const QString& content)
{
    const LoggedStep step("PdfExporter - GetHeaderContentPair");
    QTextBlockFormat format = Aligned(Qt::AlignJustify);
    format.setLeftMargin(0.5 * POINT);
    StartParagraph(format);
    _cursor.insertText(header + ": ", _bold);
    // Set apart, a date, a time or a number reads from left to right also in a line that runs from right to left;
    // a name keeps the direction of its own first letter.
    _cursor.insertText(QChar(0x2068) + content + QChar(0x2069), _regular);
}

void ReportDocument::AddTable(const QStringList& headers, const std::vector<Cell>& cells)
{
    const int columns = static_cast<int>(headers.size());
    const int count = static_cast<int>(cells.size());
    _cursor.beginEditBlock();
    const QTextTable* table = _cursor.insertTable(1 + count / columns, columns, TableFormat(columns));
    for (int column = 0; column < columns; ++column)
        Fill(table->cellAt(0, column), {headers[column]}, _bold);
    for (int index = 0; index < count; ++index)
        Fill(table->cellAt(1 + index / columns, index % columns), cells[index], _regular);
    _cursor.endEditBlock();
    _cursor.movePosition(QTextCursor::End);
}

// Page by page, since the document's own printing adds margins and page numbers.
QByteArray ReportDocument::ToPdf(const QString& title)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setResolution(POINTS_PER_INCH * POINT);
    writer.setPageLayout(PageLayout());
    const QSizeF page = PageLayout().paintRect().size() * POINT;
    _document.setPageSize(page);

    QPainter painter;
    if (!painter.begin(&writer))
        throw Error("Can't draw the report");
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    for (int index = 0; index < _document.pageCount(); ++index) {
        if (index > 0)
            writer.newPage();
        context.clip = QRectF({0, index * page.height()}, page);
        painter.setTransform(QTransform::fromTranslate(0, -context.clip.top()));
        painter.setClipRect(context.clip);
        _document.documentLayout()->draw(&painter, context);
    }
    painter.end();
    return buffer.data();
}

} // namespace movra::exercises
