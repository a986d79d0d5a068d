#pragma once

#include "ui/toggles/ToggleReaction.h"

namespace movra::ui {
class WindowFactory;
}

namespace movra::guidance {

/// Opens the course's rating window when its toggle is switched on, and switches it off when that closes.
class RateUsToggle : public ui::ToggleReaction
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(ToggleReaction)

public:
    void Inject(ui::WindowFactory& windowFactory) { _windowFactory = &windowFactory; }

protected:
    void Toggled(bool isOn) override;

private:
    ui::WindowFactory* _windowFactory = nullptr;
};

} // namespace movra::guidance
