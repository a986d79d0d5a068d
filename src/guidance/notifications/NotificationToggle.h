#pragma once

#include "ui/controls/Toggle.h"
#include "ui/util/ComponentOn.h"

namespace movra::guidance {

class Notifications;

/// Keeps its toggle and the notifications panel in agreement, and tells whether there are entries.
class NotificationToggle : public ui::ComponentOn<ui::Toggle>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(bool hasEntries MEMBER _hasEntries NOTIFY Changed)

public:
    void Inject(Notifications& notifications) { _notifications = &notifications; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CountEntries();

    Notifications* _notifications = nullptr;
    bool _hasEntries = false;
};

} // namespace movra::guidance
