#pragma once

#include "core/texts/TextFieldData.h"

#include <QCollator>

namespace movra::core {

/// The alphabetical order of the interface language.
inline QCollator TextOrder()
{
    return QCollator(QLocale(TextFieldData::CurrentLanguageCode));
}

} // namespace movra::core
