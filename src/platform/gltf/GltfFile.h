#pragma once

#include "platform/gltf/GltfValue.h"

#include <QByteArray>
#include <QStringList>

namespace movra {

/// The container of a glTF file: its document and checked access to its bytes.
class GltfFile
{
public:
    explicit GltfFile(QByteArray bytes);

    GltfValue operator[](const char* key) const { return GltfValue(&_document)[key]; }

    /// The element of the top-level array `list` that `index` names.
    GltfValue Follow(const GltfValue& index, const char* list) const;

    QByteArrayView BufferView(const GltfValue& index) const;

    /// The bytes of a `data:` address. Any other address is refused.
    static QByteArray Embedded(const GltfValue& uri);

    /// The elements of an accessor, which has between `fewest` and `most` components; missing ones are 0, a missing
    /// fourth is 1.
    std::vector<glm::vec4> ReadVectors(const GltfValue& index, size_t fewest, size_t most);
    std::vector<uint32_t> ReadIndices(const GltfValue& index);
    std::vector<Mat4> ReadMatrices(const GltfValue& index);

    /// Counts memory or work against a limit that grows with the file, as a small file can name its data many times
    /// over.
    void Spend(size_t bytes);

    /// Notes something that the file asks for and does not get; each sentence once.
    void Warn(const QString& warning);
    const QStringList& Warnings() const { return _warnings; }

private:
    struct Elements
    {
        size_t width = 0;
        std::vector<double> numbers;
    };

    QByteArrayView SplitContainer(QByteArrayView& binaryChunk) const;
    void CheckVersion() const;
    void CheckExtensions();
    void ReadBuffers(QByteArrayView binaryChunk);
    Elements ReadElements(const GltfValue& index);
    void ReplaceSparseElements(const GltfValue& accessor, Elements& elements);

    QByteArray _bytes;
    Json _document;
    std::vector<QByteArray> _buffers;
    std::vector<bool> _standIns; ///< Buffers that only compressed views name, and that may hold no data.
    size_t _allowance;
    QStringList _warnings;
};

/// glTF is right-handed and the world is not: z is mirrored on the way in.
inline Vec3 FromGltf(const Vec3& vector)
{
    return {vector.x, vector.y, -vector.z};
}

inline Mat4 FromGltf(const Mat4& matrix)
{
    const Mat4 mirror = ComposeMatrix(Vec3(0), NoRotation, {1, 1, -1});
    return mirror * matrix * mirror;
}

} // namespace movra
