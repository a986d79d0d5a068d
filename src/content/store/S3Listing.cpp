/*
 * Reads one page of a bucket listing from XML in a single forward pass. Parse handles the page's
 * own elements and hands each object entry to ReadObject, and both skip elements they do not know.
 */
#include "content/store/S3Listing.h"

#include "platform/runtime/Error.h"

#include <QXmlStreamReader>

namespace movra::content {
namespace {

S3Object ReadObject(QXmlStreamReader& reader)
{
    S3Object object;
    // Ends at the closing tag of the entry. Each branch must consume its child whole, or the loop
    // would step into the child or stop too early.
    while (reader.readNextStartElement()) {
        if (reader.name() == u"Key")
            object.Key = reader.readElementText();
        else if (reader.name() == u"LastModified")
            object.LastModified = QDateTime::fromString(reader.readElementText(), Qt::ISODateWithMs);
        else if (reader.name() == u"Size")
            object.Size = reader.readElementText().toLongLong();
        else
            reader.skipCurrentElement();
    }
    return object;
}

} // namespace

S3Listing S3Listing::Parse(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name() != u"ListBucketResult")
        throw Error("The store's answer is no listing");

    S3Listing page;
    while (reader.readNextStartElement()) {
        if (reader.name() == u"Contents")
            page.objects.push_back(ReadObject(reader));
        else if (reader.name() == u"IsTruncated")
            page.isTruncated = reader.readElementText() == u"true";
        else if (reader.name() == u"NextContinuationToken")
            page.nextContinuationToken = reader.readElementText();
        else
            reader.skipCurrentElement();
    }
    // Malformed or cut-off XML also ends the loops above, without an exception. Only this check
    // keeps a partial page from passing as a complete one.
    if (reader.hasError())
        throw Error("The store's listing is damaged: " + reader.errorString());
    return page;
}

} // namespace movra::content
