#pragma once

#include "platform/json/Json.h"

#include <QSizeF>

namespace movra::core {

/// The packed brand record of that name. Throws Error when it is missing or no JSON.
Json LoadBrandRecord(const QString& name);

/// A member of the form {"x": .., "y": ..}.
QSizeF SizeField(const Json& object, std::string_view key);

} // namespace movra::core
