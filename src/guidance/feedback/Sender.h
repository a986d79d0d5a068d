#pragma once

#include <QString>

namespace movra::guidance {

/// How a user chose to sign a rating or a survey.
struct Sender
{
    bool operator==(const Sender&) const = default;

    /// A mail's title, followed by who sends it.
    QString Sign(const QString& title) const { return title + " (" + (Anon ? "anon" : Address) + ')'; }

    bool Anon = true;
    /// As typed; when it is empty, the active local user's is taken.
    QString Address{};
};

} // namespace movra::guidance
