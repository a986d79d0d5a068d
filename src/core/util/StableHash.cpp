/*
 * Mixes even and odd code units into two separate lanes with wrapping unsigned arithmetic, then
 * joins the lanes.
 */
#include "core/util/StableHash.h"

namespace movra::core {

qint32 GetStableHashCode(QStringView text)
{
    quint32 lanes[] = {5381, 5381};
    for (qsizetype i = 0; i < text.size() && !text[i].isNull(); ++i)
        lanes[i % 2] = (lanes[i % 2] * 33) ^ text[i].unicode();
    return qint32(lanes[0] + lanes[1] * 1566083941u);
}

} // namespace movra::core
