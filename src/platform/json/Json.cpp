/*
 * Parses JSON text into a tree, writes trees back as text and converts single values leniently.
 * For parsing, the library's event parser drives TreeBuilder, which stacks a Level for each open
 * list or object and hands the finished value to the level above; a member that the filter refuses
 * is read but not stored. Writing walks the tree itself so that fractions pass through
 * FractionText. ToInteger and ToFlag fall back on ToNumber, and values that do not fit end in a
 * JsonError.
 */
#include "platform/json/Json.h"

#include "platform/json/LargeJson.h"

#include <charconv>
#include <cmath>
#include <unordered_map>

namespace movra {

namespace {

constexpr std::size_t MAX_DEPTH = 64;

/// Builds the tree itself: the library's own builder has no depth limit and takes quadratic time over a large object.
class TreeBuilder : public nlohmann::json_sax<Json>
{
public:
    explicit TreeBuilder(JsonMemberFilter keep) : _keep(keep) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return _skippedLevels > 0 ? CloseSkipped() : Add(Close().values); }

    bool key(string_t& name) override
    {
        // The depth is 1 for a key of the outermost object. Once a member is refused, the keys
        // inside it no longer reach the filter.
        _isSkipping = _isSkipping || (_keep && !_keep(_open.size(), name));
        if (!_isSkipping)
            _open.back().keys.push_back(std::move(name));
        return true;
    }

    bool end_object() override
    {
        if (_skippedLevels > 0)
            return CloseSkipped();
        Level level = Close();
        Json object = Json::object();
        auto& members = object.get_ref<Json::object_t&>();
        // The map below keeps pointers into members, so the storage must not be reallocated while
        // it grows.
        members.reserve(level.keys.size());
        // Its keys are views of level.keys, which is why the names are copied into members and not
        // moved.
        std::unordered_map<std::string_view, Json*> seen;
        // A small object is searched linearly by the ordered map itself, a large one through the
        // hash map. Both treat a repeated key alike: {"a":1,"b":2,"a":3} gives a = 3, then b = 2,
        // the last value in the first place.
        const bool isLarge = level.keys.size() > 16;
        for (std::size_t i = 0; i < level.keys.size(); ++i) {
            Json* member = isLarge ? seen[level.keys[i]] : &members[level.keys[i]];
            if (!member)
                member = seen[level.keys[i]] = &members.emplace_back(level.keys[i], nullptr).second;
            *member = std::move(level.values[i]);
        }
        return Add(std::move(object));
    }

    bool parse_error(std::size_t position, const std::string&, const Json::exception&) override
    {
        // The library's own message can quote the text, so only the position is passed on.
        problem = QString("is not valid JSON (at byte %1)").arg(position);
        return false;
    }

    Json root;
    QString problem;

private:
    struct Level
    {
        std::vector<std::string> keys;
        Json::array_t values;
    };

    bool Add(Json value)
    {
        // With no skipped level open, the dropped value was the refused member's own scalar and
        // skipping ends with it. Otherwise it lies deeper inside that member and skipping goes on.
        if (_isSkipping)
            _isSkipping = _skippedLevels > 0;
        else
            (_open.empty() ? root : _open.back().values.emplace_back()) = std::move(value);
        return true;
    }

    bool Open()
    {
        if (_isSkipping)
            ++_skippedLevels;
        else
            _open.emplace_back();
        // The 65th nested level sets the problem, and the false below stops the parser without a
        // call to parse_error.
        if (_open.size() > MAX_DEPTH)
            problem = "is nested too deeply";
        return problem.isEmpty();
    }

    Level Close()
    {
        Level level = std::move(_open.back());
        _open.pop_back();
        return level;
    }

    // Skipping ends with the bracket that closes the refused member: for the value [1,{}] the
    // count runs 1, 2, 1, 0.
    bool CloseSkipped()
    {
        _isSkipping = --_skippedLevels > 0;
        return true;
    }

    JsonMemberFilter _keep;
    std::vector<Level> _open;
    bool _isSkipping = false;
    std::size_t _skippedLevels = 0;
};

// Without a precision, to_chars gives the fewest digits that read back as the same Number, so a
// float and its widened double can give different texts.
template <class Number, class... Format> std::string Shortest(Number value, Format... format)
{
    std::array<char, 64> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value, format...).ptr};
}

template <class Fraction> std::string FractionText(Fraction value)
{
    if (!std::isfinite(value))
        return "null";
    const Fraction size = std::abs(value);
    // Very small and very large sizes get an exponent: 0.00005 becomes "5e-05" and 1e15 becomes
    // "1e+15". Zero stays in the fixed form, as "0.0".
    if (size != 0 && (size < Fraction(1e-4) || size >= Fraction(1e15)))
        return Shortest(value, std::chars_format::scientific);
    std::string text = Shortest(value, std::chars_format::fixed);
    return text.find('.') == std::string::npos ? text + ".0" : text;
}

std::string ScalarText(const Json& value)
{
    if (value.is_number_float())
        return FractionText(value.get<double>());
    // Invalid UTF-8 in a string is written as the replacement character; by default dump would
    // throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Write(std::string& out, const Json& value, bool isIndented, std::size_t depth)
{
    // Empty lists and objects go this way too and stay on one line, as [] or {}.
    if (!value.is_structured() || value.empty()) {
        out += ScalarText(value);
        return;
    }
    const auto newLine = [&](std::size_t level) {
        if (isIndented)
            out.append("\n").append(2 * level, ' ');
    };
    out += value.is_object() ? '{' : '[';
    for (auto member = value.begin(); member != value.end(); ++member) {
        if (member != value.begin())
            out += ',';
        newLine(depth + 1);
        if (value.is_object())
            out.append(ScalarText(member.key())).append(isIndented ? ": " : ":");
        Write(out, *member, isIndented, depth + 1);
    }
    newLine(depth);
    out += value.is_object() ? '}' : ']';
}

} // namespace

Json ParseJson(const QByteArray& text, const QString& source)
{
    return ParseJsonFiltered(text, nullptr, source);
}

Json ParseJsonFiltered(const QByteArray& text, JsonMemberFilter keep, const QString& source)
{
    TreeBuilder builder(keep);
    if (!Json::sax_parse(text.begin(), text.end(), &builder))
        throw JsonError(source + ' ' + builder.problem);
    return std::move(builder.root);
}

QByteArray WriteJson(const Json& value, bool isIndented)
{
    std::string text;
    Write(text, value, isIndented, 0);
    return QByteArray::fromStdString(text);
}

Json JsonFloat(float value)
{
    // The float's own digits are read back as a double: 0.1f gives "1e-01" and so the double
    // nearest to 0.1, where a plain cast would carry the float's rounding error along.
    const std::string text = Shortest(value, std::chars_format::scientific);
    double widened = value;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    return widened;
}

void AppendJsonFloat(std::string& text, float value)
{
    text += FractionText(value);
}

const Json* FindField(const Json& object, std::string_view key)
{
    if (!object.is_object())
        return nullptr;
    // An exact match wins even when it comes later: in {"Name":1,"name":2}, "name" finds 2, while
    // "NAME" finds 1, the first similar one.
    const Json* similar = nullptr;
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) {
        if (name == key)
            return &value;
        if (!similar && name.size() == key.size() && qstrnicmp(name.data(), key.data(), key.size()) == 0)
            similar = &value;
    }
    return similar;
}

QString ToText(const Json& value)
{
    if (value.is_string())
        return QString::fromStdString(value.get_ref<const std::string&>());
    if (value.is_structured())
        throw JsonError("A text was expected");
    return value.is_null() ? QString() : QString::fromStdString(ScalarText(value));
}

qint64 ToInteger(const Json& value)
{
    // Integers, and below them texts of integers, are taken without a detour through double, which
    // would round values beyond 2^53.
    if (value.is_number_integer() && (!value.is_number_unsigned() || std::in_range<qint64>(value.get<quint64>())))
        return value.get<qint64>();
    bool isExact = false;
    if (const qint64 number = value.is_string() ? ToText(value).toLongLong(&isExact) : 0; isExact)
        return number;
    const double number = ToNumber(value);
    // What is left, such as 3.0, "3.0" or true, must be whole. The limit lies just under 2^63,
    // about 9.22e18, so the cast cannot overflow.
    if (std::abs(number) > 9e18 || number != std::trunc(number))
        throw JsonError("A whole number was expected");
    return static_cast<qint64>(number);
}

double ToNumber(const Json& value)
{
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    bool isNumber = value.is_number();
    const double number = value.is_string() ? ToText(value).toDouble(&isNumber) : isNumber ? value.get<double>() : 0;
    if (!isNumber)
        throw JsonError("A number was expected");
    // Most records keep floats, in which a larger number would be infinite.
    if (!std::isfinite(static_cast<float>(number)))
        throw JsonError("A number is out of range");
    return number;
}

bool ToFlag(const Json& value)
{
    if (value.is_string()) {
        const QString text = ToText(value).trimmed().toLower();
        if (text == "true" || text == "false")
            return text == "true";
    }
    // Other texts are read as numbers: "0" is false, "2" is true and "yes" throws.
    return ToNumber(value) != 0;
}

} // namespace movra
