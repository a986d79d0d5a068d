#pragma once

#include "platform/json/Json.h"

#include <QMap>

namespace movra::content {

/// Texts by name, in JSON an object.
using TextMap = QMap<QString, QString>;

/// Members that are lists or objects are passed over. Throws JsonError for anything but an object.
TextMap ReadTextMap(const Json& json);
Json WriteTextMap(const TextMap& texts);

} // namespace movra::content
