#pragma once

#include "platform/json/Json.h"

#include <string>
#include <string_view>

// For documents of many megabytes, whose whole tree would take seconds to build.

namespace movra {

/// Tells by its key, and by how many objects and lists enclose it, whether a member is worth keeping.
using JsonMemberFilter = bool (*)(std::size_t depth, std::string_view key);

/// `ParseJson` without the members that `keep` refuses. They are still checked.
Json ParseJsonFiltered(const QByteArray& text, JsonMemberFilter keep, const QString& source);

/// Appends a 32-bit float in the form in which `WriteJson` writes fractions.
void AppendJsonFloat(std::string& text, float value);

} // namespace movra
