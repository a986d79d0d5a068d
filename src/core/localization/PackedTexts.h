#pragma once

#include <QString>

namespace movra::core {

/// Installs the interface texts that were packed with the program, for one that keeps no books of its own.
/// A language that is not shipped gives English.
void InstallPackedTexts(const QString& languageCode);

} // namespace movra::core
