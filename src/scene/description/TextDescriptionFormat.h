#pragma once

#include <QString>

namespace movra::scene::TextDescriptionFormat {

/// Turns a course text into markup: the term of "Term - its explanation." in bold, line breaks and an indent.
QString TextMeshFormatter(const QString& text);

} // namespace movra::scene::TextDescriptionFormat
