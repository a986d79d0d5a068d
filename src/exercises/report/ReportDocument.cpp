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
constexpr double CELL_BOTTOM_PADDING = 5 * POINT;
constexpr double CELL_BORDER = 0.3 * POINT;
/// Rows are laid out in groups, since the whole table is laid out again whenever it changes.
constexpr int ROWS_AT_ONCE = 24;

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
    format.setBottomPadding(CELL_BOTTOM_PADDING);
    // Two neighbours make a line between them; collapsed borders take far longer to lay out.
    format.setBorder(CELL_BORDER);
    format.setBorderBrush(Qt::black);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    if (content.Background.isValid())
        format.setBackground(content.Background);
    cell.setFormat(format);

    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setBlockFormat(Aligned(Qt::AlignHCenter));
    cursor.insertText(content.Text, font);
}

/// The first row, from `first` on, that does not end on the first page of its document.
int FirstRowPastFirstPage(const QTextTable& table, int first)
{
    const QTextDocument& document = *table.document();
    for (int row = first; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            const QTextBlock last = table.cellAt(row, column).lastCursorPosition().block();
            const double bottom = document.documentLayout()->blockBoundingRect(last).bottom();
            if (bottom + CELL_BOTTOM_PADDING + CELL_BORDER > document.pageSize().height())
                return row;
        }
    }
    return table.rows();
}

} // namespace

ReportDocument::ReportDocument(const PdfFonts& fonts)
{
    const LoggedStep step("PdfExporter - CreateDocument");
    _regular.setFont(InLayoutUnits(fonts.RegularFont));
    _bold.setFont(InLayoutUnits(fonts.BoldFont));
    StartSheet();
}

void ReportDocument::StartSheet()
{
    auto& sheet = *_sheets.emplace_back(std::make_unique<QTextDocument>());
    sheet.setDefaultFont(_regular.font());
    sheet.setUndoRedoEnabled(false);
    sheet.setUseDesignMetrics(true);
    sheet.setDocumentMargin(0);
    sheet.setPageSize(PageLayout().paintRect().size() * POINT);
    _cursor = QTextCursor(&sheet);
    _hasUnusedParagraph = true;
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
    _cursor.document()->addResource(QTextDocument::ImageResource, QUrl("logo"), logo);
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

QTextTable* ReportDocument::InsertTable(const QStringList& headers, bool continued)
{
    const int columns = static_cast<int>(headers.size());
    QTextTableFormat format = TableFormat(columns);
    if (continued) {
        // Nothing stands above it: the empty paragraph that a sheet begins with takes no room.
        QTextBlockFormat none;
        none.setLineHeight(0, QTextBlockFormat::FixedHeight);
        _cursor.setBlockFormat(none);
        format.setTopMargin(0);
    }
    _hasUnusedParagraph = false;
    QTextTable* table = _cursor.insertTable(1, columns, format);
    for (int column = 0; column < columns; ++column)
        Fill(table->cellAt(0, column), {headers[column]}, _bold);
    return table;
}

void ReportDocument::AddTable(const QStringList& headers, const std::vector<Cell>& cells)
{
    const auto columns = static_cast<int>(headers.size());
    const auto rows = static_cast<int>(cells.size()) / columns;
    QTextTable* table = InsertTable(headers, false);
    bool continued = false;
    for (int next = 0; next < rows;) {
        const int first = table->rows();
        const int count = std::min(ROWS_AT_ONCE, rows - next);
        _cursor.beginEditBlock();
        table->appendRows(count);
        for (int row = 0; row < count; ++row) {
            for (int column = 0; column < columns; ++column)
                Fill(table->cellAt(first + row, column), cells[(next + row) * columns + column], _regular);
        }
        _cursor.endEditBlock();

        // A row taller than a page stands alone on a sheet that begins with it, and crosses its pages there.
        const int past = FirstRowPastFirstPage(*table, continued ? 2 : 1);
        const int moved = table->rows() - past;
        next += count - moved;
        if (moved == 0)
            continue;
        // Without a row under it, a header at the foot of a page goes along.
        past == 1 ? table->removeRows(0, table->rows()) : table->removeRows(past, moved);
        StartSheet();
        table = InsertTable(headers, continued = true);
    }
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

    QPainter painter;
    if (!painter.begin(&writer))
        throw Error("Can't draw the report");
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    bool first = true;
    for (const auto& sheet : _sheets) {
        const QSizeF page = sheet->pageSize();
        for (int index = 0; index < sheet->pageCount(); ++index) {
            if (!std::exchange(first, false))
                writer.newPage();
            context.clip = QRectF({0, index * page.height()}, page);
            painter.setTransform(QTransform::fromTranslate(0, -context.clip.top()));
            painter.setClipRect(context.clip);
            sheet->documentLayout()->draw(&painter, context);
        }
    }
    painter.end();
    return buffer.data();
}

} // namespace movra::exercises
