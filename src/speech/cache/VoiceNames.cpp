#include "speech/cache/VoiceNames.h"

#include "core/util/StableHash.h"
#include "platform/system/Files.h"

namespace movra::speech {

QString VoiceId(const QString& text)
{
    const qint32 hash = core::GetStableHashCode(text);
    // The lowest value has no opposite and keeps its sign.
    return QString::number(hash == std::numeric_limits<qint32>::min() ? hash : std::abs(hash));
}

QString VoiceFolder(QString voiceCode, const QString& unitCode)
{
    voiceCode.replace('-', '_');
    return unitCode.isEmpty() ? voiceCode : voiceCode + '/' + RequireSafePathPart(unitCode);
}

} // namespace movra::speech
