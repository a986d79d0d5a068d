/*
 * Collects binary data in one buffer and its description in a JSON document, then joins both into
 * a binary glTF file. Pictures and number lists pass through AddView, which appends the bytes and
 * describes them; accessors and textures then refer to that view by index. Bytes() wraps the
 * finished document and buffer in headers.
 */
#include "tests/platform/support/GltfBuilder.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

namespace movra::test {

namespace {

QByteArray Word(qsizetype value)
{
    QByteArray bytes(4, 0);
    qToLittleEndian(quint32(value), bytes.data());
    return bytes;
}

// Rounds up to a multiple of four: 5 bytes become 8, and 8 stay 8.
QByteArray Padded(const QByteArray& bytes, char filler)
{
    return bytes.leftJustified((bytes.size() + 3) / 4 * 4, filler);
}

} // namespace

int GltfBuilder::Append(const char* list, Json element)
{
    // Indexing creates a missing list as null, and push_back turns that into an array.
    document[list].push_back(std::move(element));
    return int(document[list].size()) - 1;
}

int GltfBuilder::AddView(const QByteArray& bytes)
{
    const qsizetype offset = _buffer.size();
    _buffer += Padded(bytes, 0);
    document["buffers"][0]["byteLength"] = _buffer.size();
    // The length excludes the padding, while the next offset includes it.
    return Append("bufferViews", {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes.size()}});
}

int GltfBuilder::AddAccessor(const std::vector<float>& numbers, int width)
{
    const int view = AddView({reinterpret_cast<const char*>(numbers.data()), std::ssize(numbers) * 4});
    // A width of 3 gives "VEC3".
    const std::string type = width == 1 ? "SCALAR" : width == 16 ? "MAT4" : "VEC" + std::to_string(width);
    return Append(
        "accessors",
        {{"bufferView", view}, {"componentType", 5126}, {"count", std::ssize(numbers) / width}, {"type", type}});
}

int GltfBuilder::AddTexture(const QImage& picture)
{
    QBuffer file;
    picture.save(&file, "png");
    const int view = AddView(file.data());
    const int image = Append("images", {{"bufferView", view}});
    return Append("textures", {{"source", image}});
}

Json GltfBuilder::Square()
{
    // Two triangles, counter-clockwise as seen from +Z.
    const int positions = AddAccessor({-1, -1, 0, 1, -1, 0, 1, 1, 0, -1, -1, 0, 1, 1, 0, -1, 1, 0}, 3);
    // V runs downwards, so the top corners have 0.
    const int uvs = AddAccessor({0, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0}, 2);
    return {{"attributes", {{"POSITION", positions}, {"TEXCOORD_0", uvs}}}};
}

QByteArray GltfBuilder::Bytes() const
{
    const QByteArray text = Padded(WriteJson(document), ' ');
    // The explicit length keeps the zero byte that ends the chunk's name.
    const QByteArray chunks =
        Word(text.size()) + "JSON" + text + Word(_buffer.size()) + QByteArray("BIN\0", 4) + _buffer;
    // The total includes the 12 bytes of this header.
    return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

} // namespace movra::test
