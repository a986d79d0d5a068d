/*
 * Walks through a JSON document and collects its mistakes instead of stopping at the first. Each
 * step gives a new Place that knows its value, file and field path, and all of them write to one
 * shared list.
 */
#include "Place.h"

#include "ContentFolder.h"

namespace movra::packer {

// Keeps pointers to the document and the list, so both must outlive every Place made from this
// one.
Place::Place(const Json& document, QString file, QStringList& mistakes)
    : _value(&document), _file(std::move(file)), _mistakes(&mistakes)
{}

Place Place::At(const Json* value, const QString& step) const
{
    Place inner = *this;
    inner._value = value;
    inner._field += step;
    return inner;
}

// A missing key, or a parent that is no object, gives an absent Place without a note. Its path
// still grows, as in "a[0].b", so a later Require can name the field.
Place Place::operator[](const char* key) const
{
    return At(*this && _value->is_object() ? FindField(*_value, key) : nullptr,
              (_field.isEmpty() ? "" : ".") + QString(key));
}

bool Place::Require(bool holds, const QString& mistake) const
{
    const QString line = _file + ": " + _field + ": " + mistake;
    // Translations may read the same text once per language; this notes its mistake once.
    if (!holds && !_mistakes->contains(line))
        _mistakes->append(line);
    return holds;
}

template <class T> T Place::As(bool isRightKind, const QString& kind) const
{
    return *this && Require(isRightKind, kind + " was expected") ? _value->get<T>() : T();
}

std::vector<Place> Place::Items() const
{
    std::vector<Place> items;
    if (*this && Require(_value->is_array(), "a list was expected")) {
        for (const Json& item : *_value)
            items.push_back(At(&item, QString("[%1]").arg(items.size())));
    }
    return items;
}

QString Place::Text() const
{
    return As<QString>(*this && _value->is_string(), "a text in double quotes");
}

double Place::Number() const
{
    return As<double>(*this && _value->is_number(), "a number");
}

int Place::Integer() const
{
    // 3.0 is refused because JSON holds it as a floating-point number, and 3000000000 because it
    // does not fit an int.
    return As<int>(*this && _value->is_number_integer() && std::in_range<int>(_value->get<qint64>()), "a whole number");
}

QStringList Place::Translations(const QStringList& languages) const
{
    const bool isTranslated = *this && IsTranslatedText(*_value);
    QStringList texts;
    for (const QString& language : languages) {
        // One text is added per language, even an empty one, so the result matches `languages`
        // index by index.
        texts.append(isTranslated ? ToText(Localize(*_value, language)) : Text());
        Require(!texts.back().isEmpty(),
                isTranslated ? "there is no text in \"" + language + '"' : "the text is missing");
    }
    return texts;
}

} // namespace movra::packer
