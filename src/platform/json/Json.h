#pragma once

#include "platform/runtime/Error.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>
#include <vector>

// The one JSON layer. A record takes part by giving `to_json(Json&, const T&)` and `from_json(const Json&, T&)` in its
// own namespace; `from_json` reads its fields with `ReadField`.

namespace movra {

/// Objects keep their keys in the order in which they were written or read.
using Json = nlohmann::ordered_json;

/// A text that is no JSON, or a value of the wrong kind.
class JsonError : public Error
{
public:
    using Error::Error;
};

/// Parses UTF-8, with or without a byte-order mark, up to 64 levels deep. The error names `source`, never the content.
Json ParseJson(const QByteArray& text, const QString& source = "JSON text");

/// Compact UTF-8, or indented by two blanks. Fractions are the shortest text that reads back, "30.0" for a whole one.
QByteArray WriteJson(const Json& value, bool isIndented = false);

/// A 32-bit float that is written as its own shortest text (0.1, not 0.10000000149011612).
Json JsonFloat(float value);

/// The member of an object, matched exactly or else without regard to case; null when it is absent.
const Json* FindField(const Json& object, std::string_view key);

/// Lenient readers: numbers, flags and texts stand in for each other where that is unambiguous.
QString ToText(const Json& value);
qint64 ToInteger(const Json& value);
double ToNumber(const Json& value);
bool ToFlag(const Json& value);

namespace detail {

template <class T>
concept JsonList = requires(T list)
{
    list.emplace_back();
    list.front();
}
&&!std::is_same_v<T, Json> && !std::is_same_v<T, std::string>;

template <class T>
concept JsonOptional = std::is_same_v<T, std::optional<typename T::value_type>>;

} // namespace detail

/// Reads a value of any supported type; null gives the type's default.
template <class T> T FromJson(const Json& value)
{
    if (value.is_null())
        return T{};
    if constexpr (std::is_same_v<T, QString>) {
        return ToText(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return ToFlag(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(FromJson<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        const qint64 number = ToInteger(value);
        if (!std::in_range<T>(number))
            throw JsonError("A number is out of range");
        return static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(ToNumber(value));
    } else if constexpr (detail::JsonOptional<T>) {
        return FromJson<typename T::value_type>(value);
    } else if constexpr (detail::JsonList<T>) {
        if (!value.is_array())
            throw JsonError("A list was expected");
        T list;
        for (const Json& element : value)
            list.push_back(FromJson<typename T::value_type>(element));
        return list;
    } else {
        try {
            return value.get<T>();
        } catch (const Json::exception& error) {
            throw JsonError(error.what());
        }
    }
}

/// Reads a member into `field`, which stays as it is when the member is absent or null.
template <class T> void ReadField(const Json& object, std::string_view key, T& field)
{
    if (!object.is_object())
        throw JsonError("An object was expected");
    const Json* value = FindField(object, key);
    if (!value || value->is_null())
        return;
    try {
        field = FromJson<T>(*value);
    } catch (const JsonError& error) {
        throw JsonError('"' + QString::fromUtf8(key.data(), std::ssize(key)) + "\": " + error.Message());
    }
}

/// The value of a member, or `fallback` when it is absent or null.
template <class T> T Field(const Json& object, std::string_view key, T fallback = {})
{
    ReadField(object, key, fallback);
    return fallback;
}

} // namespace movra

template <> struct nlohmann::adl_serializer<QString>
{
    static void to_json(movra::Json& json, const QString& text) { json = text.toStdString(); }
    static void from_json(const movra::Json& json, QString& text) { text = movra::FromJson<QString>(json); }
};

template <class T> struct nlohmann::adl_serializer<std::optional<T>>
{
    static void to_json(movra::Json& json, const std::optional<T>& value)
    {
        json = value ? movra::Json(*value) : movra::Json();
    }

    static void from_json(const movra::Json& json, std::optional<T>& value)
    {
        value = movra::FromJson<std::optional<T>>(json);
    }
};
