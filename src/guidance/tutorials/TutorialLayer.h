#pragma once

#include "platform/stage/Widget.h"

namespace movra::ui {
class WindowFactory;
}

namespace movra::guidance {

/// Holds a scene's tutorials above the whole interface. It steps below a window that it does not point into, so that a
/// question that comes up meanwhile can be answered.
class TutorialLayer : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)

public:
    void Inject(ui::WindowFactory& windowFactory) { _windowFactory = &windowFactory; }

private:
    void LateTick() override;
    bool PointsInto(const QQuickItem& window) const;

    ui::WindowFactory* _windowFactory = nullptr;
};

} // namespace movra::guidance
