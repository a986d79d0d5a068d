/*
 * Makes copies whose headers can be filled separately from the original's.
 */
#include "classroom/protocol/NetworkMessage.h"

namespace movra::classroom {

NetworkMessage NetworkMessage::Clone() const
{
    NetworkMessage clone = *this;
    clone.Headers.clear();
    return clone;
}

} // namespace movra::classroom
