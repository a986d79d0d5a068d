/*
 * Damages inputs so that many still get past a reader's first checks. Plain byte damage is the
 * base; the JSON, glTF and Ogg variants apply it or change parsed values, then rebuild the text,
 * lengths or checksums. Now and then they skip that repair, so that the first checks are exercised
 * as well. Each choice draws from the one generator, so adding or reordering a draw changes the
 * inputs that a given seed yields.
 */
#include "tests/fuzz/Mutator.h"

#include <QtEndian>

#include <ogg/ogg.h>

namespace movra::test {

namespace {

constexpr qsizetype GLB_TEXT_START = 20;
constexpr qsizetype OGG_HEADER_SIZE = 27;

const Json ODD_VALUES = Json::parse(R"([null, true, [], {}, [[]], [null], "", " ", ".", "..", "../x", "a\u0000b", "NaN",
    "1.0.0", "%1", "-1", "1e999", -1, 0, 1, 2, 3, 4, 255, 65536, 2147483647, -2147483648, 4294967296, 9223372036854775807,
    18446744073709551615, 0.5, -0.0, 1e-45, 1e-20, 1e19, 3e38, -3e38, 1e308, 5120, 5121, 5123, 5125, "VEC4", "MAT4",
    "CUBICSPLINE", "STEP", "rotation", "scale", "box", "folder", "file"])");

const QByteArrayList ODD_PIECES{"\"",
                                "\n",
                                "\r",
                                "\\",
                                "<",
                                ">",
                                "</",
                                "-",
                                "%",
                                "nan",
                                "inf",
                                "e38",
                                "9999999999",
                                "\xed\xa0\x80",
                                "\xef\xbb\xbf",
                                "\xff\xff\xff\xff",
                                "\xff\xff\x7f\x7f",
                                {4, 0}};

void CollectValues(Json& value, std::vector<Json*>& values)
{
    values.push_back(&value);
    if (value.is_structured()) {
        for (Json& child : value)
            CollectValues(child, values);
    }
}

/// Gives the page's size, or 0 when no whole page begins the bytes.
qsizetype SealPage(std::span<uchar> bytes)
{
    if (std::ssize(bytes) < OGG_HEADER_SIZE || std::ssize(bytes) < OGG_HEADER_SIZE + bytes[OGG_HEADER_SIZE - 1])
        return 0;
    // The header's last byte counts the lacing values, whose sum is the body's length. Lacing
    // values 255 and 10 give a 29-byte header, a 265-byte body and a 294-byte page.
    const auto lacing = bytes.subspan(OGG_HEADER_SIZE, bytes[OGG_HEADER_SIZE - 1]);
    const long header = OGG_HEADER_SIZE + std::ssize(lacing);
    ogg_page page{bytes.data(), header, bytes.data() + header, std::accumulate(lacing.begin(), lacing.end(), 0)};
    if (header + page.body_len > std::ssize(bytes))
        return 0;
    ogg_page_checksum_set(&page);
    return header + page.body_len;
}

} // namespace

QByteArray Mutator::Bytes(QByteArray bytes)
{
    // A round may remove all that is left, and Below(0) would divide by zero, hence the second
    // condition.
    for (qsizetype count = 1 + Below(4); count > 0 && !bytes.isEmpty(); --count)
        ChangeBytes(bytes);
    return bytes;
}

void Mutator::ChangeBytes(QByteArray& bytes)
{
    const qsizetype place = Below(bytes.size());
    const QByteArray piece = ODD_PIECES[Below(ODD_PIECES.size())];
    const QByteArray span = bytes.mid(place, 1 + Below(24));
    switch (Below(8)) {
    case 0:
        bytes.remove(place, Below(8) ? span.size() : bytes.size());
        break;
    case 1:
        bytes.insert(place, piece);
        break;
    case 2: {
        const QByteArray copies = span.repeated(Below(16) ? 1 : 200);
        bytes.insert(Below(bytes.size()), copies);
        break;
    }
    case 3:
    case 4:
        bytes.replace(place, piece.size(), piece);
        break;
    default:
        bytes[place] = char(Below(2) ? Below(256) : bytes[place] ^ (1 << Below(8)));
    }
}

QByteArray Mutator::Document(QByteArray text)
{
    Json document = Json::parse(text.toStdString(), nullptr, false);
    // Text that does not parse can only be damaged as bytes; one parsed text in four is treated so
    // too.
    if (document.is_discarded() || Below(4) == 0)
        return Bytes(text);
    for (qsizetype count = 1 + Below(3); count > 0; --count)
        ChangeValue(document);
    // dump() throws on a string that is not valid UTF-8, so ChangeValue passes damaged strings
    // through QString, which replaces the bad bytes.
    return QByteArray::fromStdString(document.dump());
}

Json& Mutator::AnyValue(Json& document)
{
    std::vector<Json*> values;
    CollectValues(document, values);
    // The list holds at least the document itself, so Below gets no zero here.
    return *values[Below(std::ssize(values))];
}

void Mutator::ChangeValue(Json& document)
{
    Json& value = AnyValue(document);
    const qsizetype choice = Below(4);
    // -1 means there is no child to erase or double. Choice 1 on a number, for one, then ends in
    // an odd value.
    const qsizetype child = value.is_structured() && !value.empty() ? Below(std::ssize(value)) : -1;
    if (choice == 0)
        value = Json(AnyValue(document));
    else if (choice == 1 && child >= 0)
        value.erase(std::next(value.begin(), child));
    else if (choice == 2 && child >= 0 && value.is_array())
        value.push_back(Json(value[child]));
    else if (choice == 2 && value.is_string())
        value = QString::fromUtf8(Bytes(QByteArray::fromStdString(value.get<std::string>())));
    else
        value = ODD_VALUES[Below(std::ssize(ODD_VALUES))];
}

QByteArray Mutator::Model(QByteArray bytes)
{
    if (!bytes.startsWith("glTF"))
        return Document(bytes);
    if (bytes.size() < GLB_TEXT_START || Below(8) == 0)
        return Bytes(bytes);

    // mid() stops at the end of the bytes, so a stored length that is too large gives a shorter
    // text, and the data starts after what was really taken.
    QByteArray text = bytes.mid(GLB_TEXT_START, qFromLittleEndian<quint32>(bytes.data() + 12));
    QByteArray data = bytes.mid(GLB_TEXT_START + text.size());
    if (Below(3) == 0)
        data = Bytes(data).leftJustified(data.size(), 0, true);
    else
        text = Document(text);
    // A chunk's length must be a multiple of four, and JSON is padded with spaces: 13 bytes become
    // 16, and 16 stay 16.
    text = text.leftJustified((text.size() + 3) / 4 * 4, ' ');

    bytes = bytes.left(GLB_TEXT_START) + text + data;
    qToLittleEndian(quint32(bytes.size()), bytes.data() + 8);
    qToLittleEndian(quint32(text.size()), bytes.data() + 12);
    return bytes;
}

QByteArray Mutator::Ogg(QByteArray bytes)
{
    bytes = Bytes(bytes);
    if (Below(8) != 0) {
        std::span rest(reinterpret_cast<uchar*>(bytes.data()), bytes.size());
        // Stops at the first bytes that hold no whole page; what follows keeps the checksums it
        // has.
        while (const qsizetype size = SealPage(rest))
            rest = rest.subspan(size);
    }
    return bytes;
}

} // namespace movra::test
