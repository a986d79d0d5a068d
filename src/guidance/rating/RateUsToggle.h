#pragma once

#include "ui/toggles/ToggleReaction.h"

namespace movra::ui {
class EmailProvider;
class WindowFactory;
} // namespace movra::ui

namespace movra::guidance {

/// Opens the course's rating window when its toggle is switched on, and switches it off when that closes. A rating
/// is offered only where it can leave: online as an event, or as a mail to a known address.
class RateUsToggle : public ui::ToggleReaction
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(ToggleReaction)
    Q_PROPERTY(bool offered READ IsOffered NOTIFY Changed)

public:
    void Inject(ui::WindowFactory& windowFactory, ui::EmailProvider& emailProvider);
    bool IsOffered() const { return _isOffered; }

protected:
    void Toggled(bool isOn) override;

private:
    ui::WindowFactory* _windowFactory = nullptr;
    bool _isOffered = false;
};

} // namespace movra::guidance
