/*
 * Turns an HTML template and a report into the finished page. The template is parsed into a tree,
 * its cells are found by XPath and given text, the data row is copied for each participant, and
 * the tree is written out again. The order matters within the rows, because the row that serves as
 * the pattern can go only after the last copy is made.
 */
#include "classroom/mail/EmailReport.h"

#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "platform/runtime/Error.h"

#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>
#include <libxml/xpath.h>

namespace movra::classroom {

namespace {

// Pairs a libxml object with the function that frees it, which is not called for null.
template <class T> using Owned = std::unique_ptr<T, void (*)(T*)>;

const xmlChar* Xml(const char* utf8)
{
    return reinterpret_cast<const xmlChar*>(utf8);
}

/// A parsed HTML page.
class Page
{
public:
    // The parser repairs faulty markup instead of refusing it and reports nothing, so only a
    // template that gives no root element fails here. It loads nothing over the network.
    explicit Page(const QByteArray& html)
        : _document(htmlReadMemory(html.constData(), static_cast<int>(html.size()), nullptr, "UTF-8",
                                   HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING),
                    xmlFreeDoc),
          _context(xmlXPathNewContext(_document.get()), xmlXPathFreeContext)
    {
        if (!_document || !xmlDocGetRootElement(_document.get()))
            throw Error("The mail template is not HTML");
    }

    /// The first match. Throws when there is none.
    xmlNode* Find(const QString& path, xmlNode* from = nullptr) const
    {
        // The start matters only to relative paths; one that begins with two slashes searches the
        // whole document.
        xmlNode* start = from ? from : xmlDocGetRootElement(_document.get());
        const Owned<xmlXPathObject> found(xmlXPathNodeEval(start, Xml(qUtf8Printable(path)), _context.get()),
                                          xmlXPathFreeObject);
        if (!found || xmlXPathNodeSetIsEmpty(found->nodesetval))
            throw Error("The mail template has no " + path);
        // The node belongs to the document, so it outlives the search result that is freed here.
        return found->nodesetval->nodeTab[0];
    }

    xmlNode* Cell(const QString& id) const { return Find("//td[@id='" + id + "']"); }

    QString Html() const
    {
        xmlChar* text = nullptr;
        int size = 0;
        htmlDocDumpMemoryFormat(_document.get(), &text, &size, 0);
        const QString html = QString::fromUtf8(reinterpret_cast<const char*>(text), size);
        // The buffer comes from libxml and has to be freed by it, after the text has been copied.
        xmlFree(text);
        return html;
    }

private:
    // Declared before the context, which points into it, and so destroyed after it.
    Owned<xmlDoc> _document;
    Owned<xmlXPathContext> _context;
};

void SetText(xmlNode* element, const QString& text)
{
    // Removes whatever the element holds, child elements included.
    xmlNodeSetContent(element, nullptr);
    xmlNodeAddContent(element, Xml(qUtf8Printable(text))); // unlike the call above, this one reads no entities
}

void FillHeading(const Page& page, const EmailReport& report)
{
    using core::TextFieldData;
    SetText(page.Cell("date-label"), TextFieldData::GetText(TextId::Date) + ":");
    SetText(page.Cell("category-label"), TextFieldData::GetText(TextId::Category) + ":");
    SetText(page.Cell("model-label"), TextFieldData::GetText(TextId::Model) + ":");

    xmlNode* subject = page.Cell("subject-name");
    SetText(subject, {});
    // The heading is created empty and filled by SetText, because xmlNewChild would read entities
    // in a title such as R&D.
    SetText(xmlNewChild(subject, nullptr, Xml("h1"), nullptr), report.Title);

    SetText(page.Cell("finish-time"), report.FinishTime.toString("dd/MM/yyyy HH:mm:ss"));
    // Without a value, the cell keeps what the template has in it.
    if (report.Category)
        SetText(page.Cell("category"), *report.Category);
    if (report.Model)
        SetText(page.Cell("model"), *report.Model);
}

void FillRows(const Page& page, const std::vector<ParticipantPtr>& participants)
{
    // The first row of that class is the pattern for the rest; without participants it is removed
    // and no row remains.
    xmlNode* rowTemplate = page.Find("//tr[contains(@class, 'data-row')]");
    for (int place = 0; const auto& participant : participants) {
        // A deep copy, added as the last child of the pattern's parent, so the rows keep the order
        // of the participants.
        xmlNode* row = xmlAddChild(rowTemplate->parent, xmlDocCopyNode(rowTemplate, rowTemplate->doc, 1));
        const auto fill = [&](const QString& name, const QString& text) {
            // The path starts at the row; otherwise each search would find the cells of the first
            // row again.
            SetText(page.Find("./td[contains(@class, '" + name + "')]", row), text);
        };
        // Places count from 1, and equal scores still get different places.
        fill("index", QString::number(++place));
        fill("name", participant->Student->Name());
        fill("score", QString::number(participant->GetScore()));
        fill("time", participant->GetTotalTimeSpentOnAnswers());
    }
    xmlUnlinkNode(rowTemplate);
    xmlFreeNode(rowTemplate);
}

} // namespace

QString FillReportTemplate(const QByteArray& htmlTemplate, const EmailReport& report)
{
    const Page page(htmlTemplate);
    FillHeading(page, report);
    FillRows(page, report.Participants);
    return page.Html();
}

} // namespace movra::classroom
