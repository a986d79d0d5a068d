#pragma once

#include "platform/json/Json.h"
#include "platform/world/Math.h"

#include <QString>

#include <vector>

namespace movra {

/// A place in a glTF document, which may be absent. Every read checks kind and range, and its Error names the place.
class GltfValue
{
public:
    explicit GltfValue(const Json* value = nullptr, QString path = {});

    explicit operator bool() const { return _value != nullptr; }
    GltfValue operator[](const char* key) const;

    /// An absent array is empty.
    size_t Count() const;
    GltfValue At(size_t index) const;
    std::vector<GltfValue> Items() const;

    /// This value as an index into `array`.
    size_t IndexInto(const GltfValue& array) const;

    size_t Size() const;
    size_t Size(size_t fallback) const { return _value ? Size() : fallback; }
    double Number() const;
    double Number(double fallback) const { return _value ? Number() : fallback; }
    bool Flag(bool fallback = false) const;
    QString Text(const QString& fallback = {}) const;
    bool IsText() const { return _value && _value->is_string(); }

    /// Exactly `count` numbers.
    std::vector<double> Numbers(size_t count) const;
    Vec2 Pair(const Vec2& fallback) const;
    Vec3 Triple(const Vec3& fallback) const;

    /// Three or four channels.
    Rgba Color(const Rgba& fallback) const;

    /// The object's `extras`; absent when they are no object, which glTF allows.
    GltfValue Extras() const;

    [[noreturn]] void Refuse(const QString& reason) const;

    /// Where the value stands, as in "meshes[0].primitives[1]".
    const QString& Path() const { return _path; }

private:
    const Json* _value;
    QString _path;
};

} // namespace movra
