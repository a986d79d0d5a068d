/*
 * Reads a parsed JSON document through GltfValue, a pointer to one value paired with its path.
 * Stepping into a missing member or element gives an absent value that still knows its path, so
 * lookups can be chained and checked once at the end. Reads with a fallback return it when the
 * value is absent, and Refuse throws an Error that names the path. The Json must outlive the
 * GltfValue, which does not own it.
 */
#include "platform/gltf/GltfValue.h"

#include "platform/runtime/Error.h"

#include <cmath>

namespace movra {

namespace {

// Small enough that products of two sizes fit 64 bits, and that numbers fit a float.
constexpr double LARGEST_SIZE = 2147483647;
constexpr double LARGEST_NUMBER = 1e30;

} // namespace

// A JSON null counts as absent, just like a missing member.
GltfValue::GltfValue(const Json* value, QString path)
    : _value(value && !value->is_null() ? value : nullptr), _path(std::move(path))
{}

void GltfValue::Refuse(const QString& reason) const
{
    throw Error((_path.isEmpty() ? "the document" : _path) + ' ' + reason);
}

GltfValue GltfValue::operator[](const char* key) const
{
    if (_value && !_value->is_object())
        Refuse("is not an object");
    const Json* member = nullptr;
    if (_value) {
        const auto found = _value->find(key);
        member = found == _value->end() ? nullptr : &*found;
    }
    return GltfValue(member, _path.isEmpty() ? QString(key) : QString(_path + '.' + key));
}

GltfValue GltfValue::Extras() const
{
    const GltfValue extras = (*this)["extras"];
    return extras && extras._value->is_object() ? extras : GltfValue();
}

size_t GltfValue::Count() const
{
    if (_value && !_value->is_array())
        Refuse("is not an array");
    return _value ? _value->size() : 0;
}

GltfValue GltfValue::At(size_t index) const
{
    return GltfValue(index < Count() ? &(*_value)[index] : nullptr, _path + '[' + QString::number(index) + ']');
}

std::vector<GltfValue> GltfValue::Items() const
{
    std::vector<GltfValue> items;
    for (size_t i = 0; i < Count(); ++i)
        items.push_back(At(i));
    return items;
}

size_t GltfValue::IndexInto(const GltfValue& array) const
{
    // An absent array has a count of 0, so any index into it is refused.
    if (Size() >= array.Count())
        Refuse("is out of range");
    return Size();
}

size_t GltfValue::Size() const
{
    const double number = Number();
    // A whole number written as 3.0 passes; -1 and 3.5 do not.
    if (number < 0 || number > LARGEST_SIZE || number != std::floor(number))
        Refuse("is out of range");
    return size_t(number);
}

double GltfValue::Number() const
{
    if (!_value)
        Refuse("is missing");
    // The negated comparison also refuses NaN, for which <= is false.
    if (!_value->is_number() || !(std::abs(_value->get<double>()) <= LARGEST_NUMBER))
        Refuse("is not a usable number");
    return _value->get<double>();
}

bool GltfValue::Flag(bool fallback) const
{
    if (_value && !_value->is_boolean())
        Refuse("is neither true nor false");
    return _value ? _value->get<bool>() : fallback;
}

QString GltfValue::Text(const QString& fallback) const
{
    if (_value && !IsText())
        Refuse("is not a text");
    return _value ? QString::fromStdString(_value->get_ref<const std::string&>()) : fallback;
}

std::vector<double> GltfValue::Numbers(size_t count) const
{
    // An absent value has a count of 0 and is refused here, so Pair, Triple and Color test for
    // absence first.
    if (Count() != count)
        Refuse(QString("must hold %1 numbers").arg(count));
    std::vector<double> numbers;
    for (const GltfValue& item : Items())
        numbers.push_back(item.Number());
    return numbers;
}

Vec2 GltfValue::Pair(const Vec2& fallback) const
{
    if (!_value)
        return fallback;
    const auto numbers = Numbers(2);
    return {numbers[0], numbers[1]};
}

Vec3 GltfValue::Triple(const Vec3& fallback) const
{
    if (!_value)
        return fallback;
    const auto numbers = Numbers(3);
    return {numbers[0], numbers[1], numbers[2]};
}

Rgba GltfValue::Color(const Rgba& fallback) const
{
    if (!_value)
        return fallback;
    auto channels = Numbers(Count() == 3 ? 3 : 4);
    // Becomes the alpha of a three-channel color: [0.2, 0.4, 0.6] gives (0.2, 0.4, 0.6, 1). After
    // four channels it is a fifth number that goes unused.
    channels.push_back(1);
    return {channels[0], channels[1], channels[2], channels[3]};
}

} // namespace movra
