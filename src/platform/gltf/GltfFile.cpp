/*
 * Opens a glTF container, text or binary, and hands out its numbers after range checks. The
 * constructor splits the container, parses the document, checks version and extensions and then
 * fills the buffers; the later steps read the parsed document. From then on the Read methods go
 * through ReadElements, which finds the bytes with BufferView, decodes them to doubles and applies
 * sparse replacements, before converting them to the wanted type. Memory is charged to one
 * allowance that only shrinks, and warnings gather in one list.
 */
#include "platform/gltf/GltfFile.h"

#include "platform/runtime/Error.h"

#include <QtEndian>

#include <cmath>
#include <limits>
#include <map>

namespace movra {

namespace {

// A file of 1 MiB may spend 512 + 48 = 560 MiB in total over its whole reading.
constexpr size_t BASE_ALLOWANCE = size_t(512) << 20;
constexpr size_t ALLOWANCE_PER_FILE_BYTE = 48;

constexpr auto MESHOPT = "EXT_meshopt_compression";
constexpr auto GLTF_1_REFUSAL = "glTF 1 is not supported; export glTF 2.0";

// The values are those stored in the file: the unnumbered names count on from 5120, and 5124 is
// left out, so it is refused as unknown.
enum ComponentType { Byte = 5120, UnsignedByte, Short, UnsignedShort, UnsignedInt = 5125, Float };

/// Where the numbers of an accessor lie and how they are stored.
struct Layout
{
    size_t count = 0;
    size_t width = 1;
    size_t stride = 0; ///< 0: no gaps.
    bool normalized = false;
};

// Reads little-endian numbers of type T, element by element. The last element needs no gap after
// it: 3 elements of three floats at offset 4 with stride 16 need 4 + 2 * 16 + 12 = 48 bytes.
// Doubles hold each supported type exactly, 32-bit integers included.
template <class T> std::vector<double> Decode(QByteArrayView bytes, const GltfValue& source, const Layout& layout)
{
    const size_t offset = source["byteOffset"].Size(0);
    const size_t elementSize = layout.width * sizeof(T);
    const size_t stride = layout.stride ? layout.stride : elementSize;
    if (stride < elementSize
        || (layout.count > 0 && offset + (layout.count - 1) * stride + elementSize > size_t(bytes.size())))
        source.Refuse("does not fit its buffer view");

    std::vector<double> numbers;
    numbers.reserve(layout.count * layout.width);
    for (size_t element = 0; element < layout.count; ++element) {
        for (size_t component = 0; component < layout.width; ++component) {
            const double number =
                qFromLittleEndian<T>(bytes.data() + offset + element * stride + component * sizeof(T));
            if (!std::isfinite(number))
                source.Refuse("holds a number that is not finite");
            const bool scaled = layout.normalized && std::is_integral_v<T>;
            // Normalized integers are divided by their largest value: an unsigned byte of 255
            // becomes 1. A signed byte of -128 would give slightly less than -1, hence the lower
            // limit. Floats ignore the flag.
            numbers.push_back(scaled ? std::max(number / std::numeric_limits<T>::max(), -1.0) : number);
        }
    }
    return numbers;
}

std::vector<double> Decode(QByteArrayView bytes, const GltfValue& source, const GltfValue& type, const Layout& layout)
{
    switch (type.Size()) {
    case Byte:
        return Decode<qint8>(bytes, source, layout);
    case UnsignedByte:
        return Decode<quint8>(bytes, source, layout);
    case Short:
        return Decode<qint16>(bytes, source, layout);
    case UnsignedShort:
        return Decode<quint16>(bytes, source, layout);
    case UnsignedInt:
        return Decode<quint32>(bytes, source, layout);
    case Float:
        return Decode<float>(bytes, source, layout);
    default:
        type.Refuse("is unknown");
    }
}

size_t WidthOf(const GltfValue& type)
{
    static const std::map<QString, size_t> widths{{"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4}, {"MAT4", 16}};
    const auto found = widths.find(type.Text());
    if (found == widths.end())
        type.Refuse("is not supported");
    return found->second;
}

} // namespace

// The allowance must take its size from the member, as the parameter has been moved from by then.
// This relies on _bytes being declared before _allowance.
GltfFile::GltfFile(QByteArray bytes)
    : _bytes(std::move(bytes)), _allowance(BASE_ALLOWANCE + ALLOWANCE_PER_FILE_BYTE * size_t(_bytes.size()))
{
    QByteArrayView binaryChunk;
    // SplitContainer also sets binaryChunk, a view into _bytes rather than a copy.
    _document = ParseJson(SplitContainer(binaryChunk).toByteArray(), "its text");
    // The version goes first, so that a glTF 1 file is refused for its version and not for
    // something that follows from it.
    CheckVersion();
    CheckExtensions();
    ReadBuffers(binaryChunk);
}

void GltfFile::CheckVersion() const
{
    // glTF 1 also wrote its version as a number.
    const GltfValue version = (*this)["asset"]["version"];
    const QString text = version.IsText() ? version.Text() : QString::number(version.Number());
    if (text == "1" || text.startsWith("1."))
        throw Error(GLTF_1_REFUSAL);
    if (!text.startsWith("2."))
        version.Refuse("names no version of glTF 2");
}

void GltfFile::CheckExtensions()
{
    static const QStringList supported{"KHR_lights_punctual", "KHR_texture_transform", "KHR_materials_unlit",
                                       "KHR_materials_emissive_strength", "KHR_mesh_quantization"};
    // What the reader can fall back from says so where it is used.
    static const QStringList warnedOfWhereUsed{"KHR_draco_mesh_compression", MESHOPT, "EXT_mesh_gpu_instancing"};
    // A required extension that is not supported ends the reading, even one that would only cause
    // a warning when merely used.
    for (const GltfValue& extension : (*this)["extensionsRequired"].Items()) {
        if (!supported.contains(extension.Text()))
            extension.Refuse("is not supported: " + extension.Text().left(80));
    }
    for (const GltfValue& extension : (*this)["extensionsUsed"].Items()) {
        if (!supported.contains(extension.Text()) && !warnedOfWhereUsed.contains(extension.Text()))
            Warn(extension.Text().left(80) + " is not supported and is left out");
    }
}

void GltfFile::ReadBuffers(QByteArrayView binaryChunk)
{
    const std::vector<GltfValue> buffers = (*this)["buffers"].Items();
    for (size_t i = 0; i < buffers.size(); ++i) {
        const GltfValue& buffer = buffers[i];
        // One entry is added here for each buffer, and one to _buffers below, so both lists share
        // the file's buffer indices.
        _standIns.push_back(buffer["extensions"][MESHOPT]["fallback"].Flag());
        if (buffer["uri"])
            _buffers.push_back(Embedded(buffer["uri"]));
        else if (i == 0 && !binaryChunk.isNull() && !_standIns.back())
            // Only the first buffer may be the one that a binary file carries.
            _buffers.push_back(QByteArray::fromRawData(binaryChunk.data(), binaryChunk.size()));
        else if (_standIns.back() || buffer["byteLength"].Size() == 0)
            _buffers.emplace_back();
        else
            buffer["uri"].Refuse("is missing");
        // Only too little data is refused; a binary chunk may be longer than its buffer because
        // chunks are padded.
        if (!_standIns.back() && buffer["byteLength"].Size() > size_t(_buffers.back().size()))
            buffer.Refuse("is cut short");
    }
    for (const GltfValue& view : (*this)["bufferViews"].Items()) {
        const size_t buffer = view["buffer"].IndexInto((*this)["buffers"]);
        if (view["extensions"][MESHOPT] && !_buffers[buffer].isEmpty()) {
            Warn(QString(MESHOPT) + " is not supported; the uncompressed data is used");
            // One warning covers the file, so the first matching view is enough.
            break;
        }
    }
}

// Without the binary magic the whole file is the JSON text. Otherwise the header holds magic,
// version and total length in 4 bytes each, and each chunk starts with its length and type. Both
// results are views into _bytes.
QByteArrayView GltfFile::SplitContainer(QByteArrayView& binaryChunk) const
{
    constexpr qsizetype HEADER_SIZE = 12;
    constexpr qsizetype CHUNK_HEADER_SIZE = 8;
    if (!_bytes.startsWith("glTF"))
        return _bytes;

    const auto lengthAt = [this](qsizetype offset) {
        return qsizetype(qFromLittleEndian<quint32>(_bytes.constData() + offset));
    };
    if (_bytes.size() < HEADER_SIZE)
        throw Error("it is cut short");
    // glTF 1 has a header of its own, so its version comes first.
    if (lengthAt(4) == 1)
        throw Error(GLTF_1_REFUSAL);
    // Bytes after the declared length are tolerated and never looked at, as the loop below is
    // bounded by that length and not by the file's size.
    if (lengthAt(8) > _bytes.size())
        throw Error("it is cut short");

    QByteArrayView text;
    // A first chunk with 20 bytes of content starts at 12, has its content from 20 to 40, and puts
    // the next chunk at 40. Fewer than 8 bytes left over end the walk quietly.
    for (qsizetype chunk = HEADER_SIZE; chunk + CHUNK_HEADER_SIZE <= lengthAt(8);
         chunk += CHUNK_HEADER_SIZE + lengthAt(chunk)) {
        if (chunk + CHUNK_HEADER_SIZE + lengthAt(chunk) > lengthAt(8))
            throw Error("a chunk runs past its end");
        const QByteArrayView type(_bytes.constData() + chunk + 4, 4);
        const QByteArrayView content(_bytes.constData() + chunk + CHUNK_HEADER_SIZE, lengthAt(chunk));
        // The first chunk of each kind counts; repeated and unknown ones are skipped.
        if (type.startsWith("JSON") && text.isNull())
            text = content;
        else if (type.startsWith("BIN") && binaryChunk.isNull())
            binaryChunk = content;
    }
    return text;
}

GltfValue GltfFile::Follow(const GltfValue& index, const char* list) const
{
    const GltfValue array = (*this)[list];
    return array.At(index.IndexInto(array));
}

QByteArrayView GltfFile::BufferView(const GltfValue& index) const
{
    const GltfValue view = Follow(index, "bufferViews");
    const size_t bufferIndex = view["buffer"].IndexInto((*this)["buffers"]);
    const QByteArrayView buffer = _buffers[bufferIndex];
    if (_standIns[bufferIndex] && buffer.isEmpty())
        view.Refuse(view["extensions"][MESHOPT] ? QString("is stored only with ") + MESHOPT + ", which is not supported"
                                                : QString("lies in a buffer that holds no data"));
    const auto offset = qsizetype(view["byteOffset"].Size(0));
    const auto length = qsizetype(view["byteLength"].Size());
    if (offset + length > buffer.size())
        view.Refuse("does not fit its buffer");
    // The result shares the buffer's memory and is valid only as long as this GltfFile.
    return buffer.sliced(offset, length);
}

QByteArray GltfFile::Embedded(const GltfValue& uri)
{
    const QByteArray address = uri.Text().toLatin1();
    const QByteArray marker = ";base64,";
    // In "data:;base64,QUJD" the marker is found at 5 and is 8 long, so the payload starts at 13
    // and decodes to "ABC". The media type before the marker is not looked at.
    const qsizetype position = address.indexOf(marker);
    if (!address.startsWith("data:") || position < 0)
        uri.Refuse("refers to something outside the file: " + uri.Text().left(80));
    return QByteArray::fromBase64(address.mid(position + marker.size()));
}

void GltfFile::Warn(const QString& warning)
{
    if (!_warnings.contains(warning))
        _warnings.append(warning);
}

// The comparison comes before the subtraction because the allowance is unsigned and would wrap
// round to a huge value.
void GltfFile::Spend(size_t bytes)
{
    if (bytes > _allowance)
        throw Error("it asks for more memory than a file of its size can need");
    _allowance -= bytes;
}

GltfFile::Elements GltfFile::ReadElements(const GltfValue& index)
{
    const GltfValue accessor = Follow(index, "accessors");
    Layout layout{accessor["count"].Size(), WidthOf(accessor["type"]), 0, accessor["normalized"].Flag()};
    // Charged before anything is allocated. At least two doubles are counted for each element,
    // because ReadVectors turns even a scalar into a vec4 of 16 bytes: 1000 scalars cost 16000.
    Spend(layout.count * std::max<size_t>(layout.width, 2) * sizeof(double));

    Elements elements{layout.width, {}};
    if (const GltfValue view = accessor["bufferView"]) {
        // The stride belongs to the buffer view, while count, type and offset belong to the
        // accessor.
        layout.stride = Follow(view, "bufferViews")["byteStride"].Size(0);
        elements.numbers = Decode(BufferView(view), accessor, accessor["componentType"], layout);
    } else {
        // An accessor without a view is all zeros, on which sparse values may then be laid.
        elements.numbers.resize(layout.count * layout.width);
    }
    if (accessor["sparse"])
        ReplaceSparseElements(accessor, elements);
    return elements;
}

// Overwrites single elements of an already decoded accessor. The indices and the new values lie in
// views of their own, and the values share the accessor's component type, width and normalization.
void GltfFile::ReplaceSparseElements(const GltfValue& accessor, Elements& elements)
{
    const GltfValue places = accessor["sparse"]["indices"];
    const GltfValue values = accessor["sparse"]["values"];
    const size_t count = accessor["sparse"]["count"].Size();
    const size_t width = elements.width;
    const size_t total = elements.numbers.size() / width;
    if (count > total)
        accessor["sparse"]["count"].Refuse("is out of range");

    // Only the count is given, so the indices are read as single numbers, without gaps or scaling.
    const auto targets = Decode(BufferView(places["bufferView"]), places, places["componentType"], {count});
    const auto numbers = Decode(BufferView(values["bufferView"]), values, accessor["componentType"],
                                {count, width, 0, accessor["normalized"].Flag()});
    for (size_t i = 0; i < count; ++i) {
        // Checked before the conversion to size_t. With a width of 3, target 5 then replaces the
        // numbers 15 to 17.
        if (targets[i] < 0 || targets[i] >= double(total))
            places.Refuse("holds an index out of range");
        std::copy_n(&numbers[i * width], width, &elements.numbers[size_t(targets[i]) * width]);
    }
}

std::vector<glm::vec4> GltfFile::ReadVectors(const GltfValue& index, size_t fewest, size_t most)
{
    const auto [width, numbers] = ReadElements(index);
    if (width < fewest || width > most)
        index.Refuse("names an accessor of the wrong type");
    // Starting from (0, 0, 0, 1) makes a colour with three components opaque, and leaves a scalar
    // in x.
    std::vector<glm::vec4> vectors(numbers.size() / width, {0, 0, 0, 1});
    for (size_t i = 0; i < vectors.size(); ++i) {
        for (size_t component = 0; component < width; ++component)
            vectors[i][int(component)] = float(numbers[i * width + component]);
    }
    return vectors;
}

std::vector<uint32_t> GltfFile::ReadIndices(const GltfValue& index)
{
    const auto [width, numbers] = ReadElements(index);
    // The range is checked while the numbers are still doubles, as converting one that does not
    // fit uint32_t is undefined.
    const auto isIndex = [](double number) { return number >= 0 && number <= std::numeric_limits<uint32_t>::max(); };
    if (width != 1 || !std::ranges::all_of(numbers, isIndex))
        index.Refuse("names an accessor that holds no indices");
    return {numbers.begin(), numbers.end()};
}

std::vector<Mat4> GltfFile::ReadMatrices(const GltfValue& index)
{
    const auto [width, numbers] = ReadElements(index);
    if (width != 16)
        index.Refuse("names an accessor of the wrong type");
    std::vector<Mat4> matrices(numbers.size() / 16, Mat4(1));
    // Sixteen numbers make a matrix, column by column: number 13 goes to column 3, row 1, the y of
    // the translation. Nothing is mirrored here.
    for (size_t i = 0; i < numbers.size(); ++i)
        matrices[i / 16][int(i / 4 % 4)][int(i % 4)] = numbers[i];
    return matrices;
}

} // namespace movra
