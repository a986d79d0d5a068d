#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace movra::core {

/// Holds the enumeration for templates: `ColorType.Text`.
namespace brand {
Q_NAMESPACE
QML_NAMED_ELEMENT(ColorType)

/// The values are stored in the brand's records.
enum class ColorType { None, Icon, Interactive, Text, Tool, View, Negative, Positive };
Q_ENUM_NS(ColorType)

} // namespace brand

using brand::ColorType;

} // namespace movra::core
