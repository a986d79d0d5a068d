#pragma once

#include "platform/json/Json.h"

#include <QStringList>

#include <vector>

namespace movra::packer {

/// A value in an author's file, which may be absent. What is wrong with it is noted under its file and field.
class Place
{
public:
    Place(const Json& document, QString file, QStringList& mistakes);

    explicit operator bool() const { return _value && !_value->is_null(); }
    Place operator[](const char* key) const;

    /// Notes `mistake` unless `holds`, which it returns.
    bool Require(bool holds, const QString& mistake) const;

    /// These note a value of the wrong kind, and give an empty one for it as for one that is absent.
    std::vector<Place> Items() const;
    QString Text() const;
    double Number() const;
    int Integer() const;

    /// A text that must be there: one for all languages, or one for each. Gives it in each of them.
    QStringList Translations(const QStringList& languages) const;

private:
    Place At(const Json* value, const QString& step) const;
    template <class T> T As(bool isRightKind, const QString& kind) const;

    const Json* _value;
    QString _file;
    QString _field;
    QStringList* _mistakes;
};

} // namespace movra::packer
