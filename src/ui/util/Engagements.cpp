/*
 * Keeps one process-wide table of holders, each with the connection that removes it on its
 * destruction, so a holder that never calls `End` does not count for ever.
 */
#include "ui/util/Engagements.h"

#include "ui/windows/WindowFactory.h"

namespace movra::ui {

Engagements& Engagements::Instance()
{
    static Engagements engagements;
    return engagements;
}

void Engagements::Begin(const QObject* holder)
{
    if (!_holders.contains(holder))
        _holders.insert(holder,
                        connect(holder, &QObject::destroyed, this, [this, holder] { _holders.remove(holder); }));
}

bool Engagements::IsUserBusy(const WindowFactory& windowFactory) const
{
    return IsAnyActive() || windowFactory.IsAnyWindowShown();
}

void Engagements::End(const QObject* holder)
{
    if (const auto entry = _holders.constFind(holder); entry != _holders.constEnd()) {
        // Otherwise a holder that begins and ends repeatedly would pile up connections.
        disconnect(*entry);
        _holders.erase(entry);
    }
}

} // namespace movra::ui
