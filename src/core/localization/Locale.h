#pragma once

#include <QString>

namespace movra::core {

/// One offered language. Its name and label are written in that language.
struct Locale
{
    /// The two-letter code.
    QString Identifier;
    QString Name;
    /// The label of the button that applies this language and reloads.
    QString ReloadLabel;

    bool operator==(const Locale&) const = default;
    bool operator<(const Locale& other) const
    {
        return Name != other.Name ? Name < other.Name : Identifier < other.Identifier;
    }
};

} // namespace movra::core
