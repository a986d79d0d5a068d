#pragma once

#include <QString>

namespace movra {

/// The path of a packed read-only file: what lies in assets/ and what the build adds, in share/movra beside bin.
QString AssetPath(const QString& relativePath = {});

} // namespace movra
