/*
 * Ties interface items to the activities of the active user. `ActivityNew` sets its marker when
 * enabled and follows user changes until disabled, while `ActivityOnSelect` adds an activity on
 * selection.
 */
#include "ui/profiles/ActivityMarkers.h"

#include "ui/profiles/Personalization.h"

namespace movra::ui {

void ActivityNew::OnEnable()
{
    connect(&Personalization::Events(), &PersonalizationEvents::OnActiveUserChange, this, &ActivityNew::Refresh);
    connect(&Personalization::Events(), &PersonalizationEvents::OnActivityNew, this, [this](const Activity& activity) {
        if (activity.Name == _name)
            _graphic->setVisible(false);
    });
    Refresh();
}

void ActivityNew::OnDisable()
{
    // Balances `OnEnable`, which would otherwise connect a second time when shown again.
    Personalization::Events().disconnect(this);
}

void ActivityNew::Refresh()
{
    // With nobody active the marker stays as it was.
    if (const auto user = Personalization::ActiveUser())
        _graphic->setVisible(!user->IsHaveActivity(_name));
}

void ActivityOnSelect::Start()
{
    if (_name.isEmpty()) {
        SetEnabled(false);
        qInfo("Name field should not be empty");
        return;
    }
    connect(&Own(), &Selectable::Selected, this, [this] {
        if (const auto user = Personalization::ActiveUser())
            user->AddActivity(_name);
    });
}

} // namespace movra::ui
