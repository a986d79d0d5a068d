#include "classroom/lobby/Help.h"

#include "classroom/lobby/TextIds.h"

namespace movra::classroom {

void Help::Start()
{
    // The texts run label, body, label, body.
    for (int label = TextId::LobbyHelpWifiLabel; label <= TextId::LobbyHelpEndLabel; label += 2)
        _items->Append({{"id", QString("%1.").arg(_items->Count() + 1)}, {"labelId", label}, {"textId", label + 1}});
}

} // namespace movra::classroom
