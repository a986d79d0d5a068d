#pragma once

#include "content/analytics/EventTrackers.h"
#include "exercises/session/TrialWindow.h"

#include <QMetaEnum>

namespace movra::exercises {

/// Reports which exercise was chosen in the window that it is declared in.
class TrialsWindowEventsTracker : public content::EventsTracker
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override
    {
        using Type = TrialWindow::TrialType;
        connect(qobject_cast<TrialWindow*>(Item()), &TrialWindow::OnTrialChoose, this, [this](Type type) {
            if (type != Type::None)
                Track("assessment_click", {{"Type", QMetaEnum::fromType<Type>().valueToKey(static_cast<int>(type))}});
        });
    }
};

} // namespace movra::exercises
