/*
 * Turns messages into JSON and back. `Wire<T>` has one form per kind of value, and records, lists
 * and maps call the forms of their parts, so a single `Fields` list drives both directions. Each
 * object starts with its type name, by which `ReadBody` finds the message class. Reading errors
 * are thrown as JsonError from any depth and end in `ReadMessage`, which drops the whole message.
 */
#include "classroom/protocol/WireForm.h"

#include "core/log/Log.h"
#include "platform/json/Json.h"

namespace movra::classroom {

namespace {

constexpr char TYPE_KEY[] = "$type";
constexpr char VALUES_KEY[] = "$values";
constexpr char HEADERS_KEY[] = "Headers";
// Follows the type name both in writing and in comparing, as in "int[], Movra.Classroom".
constexpr char TAG[] = ", Movra.Classroom";

// Any class with a `TYPE` takes the form that walks `Fields`; messages and the records inside them
// are treated alike.
template <class T>
concept Record = requires
{
    T::TYPE;
};

/// How a value is written and read, and the name of its type on the wire. This form is for numbers, flags and
/// enumerations.
template <class T> struct Wire
{
    static Json Write(T value)
    {
        if constexpr (std::is_floating_point_v<T>)
            return JsonFloat(value);
        else
            return value;
    }
    static T Read(const Json& json) { return FromJson<T>(json); }
    // Plain values are written without a type; this name only becomes part of list and map names.
    static std::string Name() { return std::is_same_v<T, bool> ? "bool" : std::is_same_v<T, int> ? "int" : "float"; }
};

template <class T> Json Typed()
{
    return Json{{TYPE_KEY, Wire<T>::Name() + TAG}};
}

template <class T> bool IsOfType(const Json& json)
{
    // Only the first member is looked at, so the type must lead the object. The checks for an
    // object and for emptiness come first because `key()` and `front()` need them.
    return json.is_object() && !json.empty() && json.begin().key() == TYPE_KEY && json.front() == Wire<T>::Name() + TAG;
}

template <class T> void RequireType(const Json& json)
{
    if (!IsOfType<T>(json))
        throw JsonError("An object of another type was expected");
}

template <class T> void ReadMember(const Json& object, const char* key, T& field)
{
    const Json* value = FindField(object, key);
    // A missing or null member leaves the field at its default, which is also how an optional
    // stays empty.
    if (value && !value->is_null())
        field = Wire<T>::Read(*value);
}

template <> struct Wire<QString>
{
    // Keeps a null string apart from an empty one: null becomes JSON null, empty becomes "".
    static Json Write(const QString& text) { return text.isNull() ? Json() : Json(text); }
    static QString Read(const Json& json) { return FromJson<QString>(json); }
    static std::string Name() { return "string"; }
};

template <class T> struct Wire<std::optional<T>>
{
    static Json Write(const std::optional<T>& value) { return value ? Wire<T>::Write(*value) : Json(); }
    // Returns T, not an optional, because `ReadMember` has already filtered out null.
    static T Read(const Json& json) { return Wire<T>::Read(json); }
};

template <Record T> struct Wire<T>
{
    static Json Write(const T& record)
    {
        Json json = Typed<T>();
        // The type of each field selects its `Wire` form, so a new field needs only a line in
        // `Fields`.
        T::Fields(record,
                  [&]<class Field>(const char* key, const Field& field) { json[key] = Wire<Field>::Write(field); });
        return json;
    }

    static T Read(const Json& json)
    {
        RequireType<T>(json);
        T record;
        T::Fields(record, [&](const char* key, auto& field) { ReadMember(json, key, field); });
        return record;
    }

    static std::string Name() { return T::TYPE; }
};

template <class T> struct Wire<std::vector<T>>
{
    static Json Write(const std::vector<T>& list)
    {
        Json json = Typed<std::vector<T>>();
        // Set before the loop, so that an empty list still has its array, without which `Read`
        // throws.
        Json& values = json[VALUES_KEY] = Json::array();
        for (const T& element : list)
            values.push_back(Wire<T>::Write(element));
        return json;
    }

    static std::vector<T> Read(const Json& json)
    {
        RequireType<std::vector<T>>(json);
        const Json* values = FindField(json, VALUES_KEY);
        if (!values || !values->is_array())
            throw JsonError("A list was expected");
        std::vector<T> list;
        for (const Json& element : *values)
            list.push_back(Wire<T>::Read(element));
        return list;
    }

    static std::string Name() { return Wire<T>::Name() + "[]"; }
};

template <class Key, class Value> struct Wire<std::map<Key, Value>>
{
    using Map = std::map<Key, Value>;

    static Json Write(const Map& map)
    {
        Json json = Typed<Map>();
        // Entries sit beside the type in the same object, with their keys as text: the key 3
        // becomes "3".
        for (const auto& [key, value] : map)
            json[QVariant(key).toString().toStdString()] = Wire<Value>::Write(value);
        return json;
    }

    static Map Read(const Json& json)
    {
        RequireType<Map>(json);
        Map map;
        // Skips the type, which `RequireType` has just proved to be the first member.
        for (auto entry = std::next(json.begin()); entry != json.end(); ++entry)
            map[FromJson<Key>(entry.key())] = Wire<Value>::Read(entry.value());
        return map;
    }

    // A map from int to bool is named "Map<int:bool>".
    static std::string Name() { return "Map<" + Wire<Key>::Name() + ":" + Wire<Value>::Name() + ">"; }
};

template <size_t Index = 0> MessageBody ReadBody(const Json& json)
{
    if constexpr (Index == std::variant_size_v<MessageBody>) {
        throw JsonError("No message of the catalogue");
    } else {
        using Message = std::variant_alternative_t<Index, MessageBody>;
        // Tries the message classes in the order of `MessageBody`, one index per step; past the
        // last one the branch above throws.
        return IsOfType<Message>(json) ? Wire<Message>::Read(json) : ReadBody<Index + 1>(json);
    }
}

} // namespace

QByteArray WriteMessage(const NetworkMessage& message)
{
    Json json = std::visit([]<class Message>(const Message& body) { return Wire<Message>::Write(body); }, message.Body);
    // The headers join the body's own object, after its type. They are written even when empty.
    json[HEADERS_KEY] = Wire<decltype(message.Headers)>::Write(message.Headers);
    return WriteJson(json);
}

std::optional<NetworkMessage> ReadMessage(const QByteArray& payload)
{
    try {
        const Json json = ParseJson(payload);
        NetworkMessage message = ReadBody(json);
        // Reading the body ignores the headers, as no `Fields` names them; a message without them
        // keeps an empty map.
        ReadMember(json, HEADERS_KEY, message.Headers);
        return message;
    } catch (const JsonError& error) {
        // Logs the size and the reason, not the payload itself.
        core::Log::PrintWarning(
            QString("Dropped an unreadable message of %1 bytes: %2").arg(payload.size()).arg(error.Message()),
            core::MessageTag::Connection);
        return std::nullopt;
    }
}

QString ClassName(const NetworkMessage& message)
{
    return std::visit([](const auto& body) { return body.TYPE; }, message.Body);
}

QString LogText(const NetworkMessage& message)
{
    const auto* settings = message.As<ConnectionSettingsMessage>();
    // The full text would include the Wi-Fi password, so such a message is logged by name alone.
    // Settings that carry only the timer are logged in full.
    return settings && settings->WifiModel ? ClassName(message) : QString::fromUtf8(WriteMessage(message));
}

} // namespace movra::classroom
