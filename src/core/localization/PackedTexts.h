#pragma once

#include "core/texts/TextFieldData.h"

namespace movra::core {

/// Installs the interface texts that were packed with the program, for one that keeps no books of its own.
/// A language that is not shipped gives English.
void InstallPackedTexts(const QString& languageCode);

/// Adds the packed texts with ids from 9000 up that the table lacks, in English for a language that is not shipped.
/// They come with this version of the program: a published table, or one that an earlier version left, is whole
/// without them.
TextTable WithOwnTexts(TextTable table, const QString& languageCode);

} // namespace movra::core
