#pragma once

#include <QString>

// How the voice caches name things. Every device and the shared cache must agree on these.

namespace movra::speech {

/// The file name of a text's audio, from the text before any filtering.
QString VoiceId(const QString& text);

/// The folder of a voice, and of a unit in it, below a language's folder in either cache.
QString VoiceFolder(QString voiceCode, const QString& unitCode);

} // namespace movra::speech
