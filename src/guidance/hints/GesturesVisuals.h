/*
 * Declares a widget that holds two sets of a picture and a popup, and shows the one that suits the
 * device.
 */
#pragma once

#include "guidance/hints/TutorialTextPopup.h"

namespace movra {
class IDevice;
}

namespace movra::guidance {

class TutorialsService;

/// Shows how a camera gesture is made, with fingers on a touch device and otherwise with the mouse.
class GesturesVisuals : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    Q_PROPERTY(QQuickItem* touchGestureVisuals MEMBER _touchGestureVisuals)
    Q_PROPERTY(QQuickItem* mouseVisuals MEMBER _mouseVisuals)
    Q_PROPERTY(movra::guidance::TutorialTextPopup* touchPopup MEMBER _touchPopup)
    Q_PROPERTY(movra::guidance::TutorialTextPopup* mousePopup MEMBER _mousePopup)

public:
    void Inject(TutorialsService& tutorialsService, IDevice& device);

    void Show();
    // Finishes with the closing of the picture; the popup's own closing is started but not
    // awaited.
    Task<> Hide();

private:
    void Awake() override;
    // The tutorial is skipped only after Hide has finished.
    Task<> Skip();

    TutorialsService* _tutorialsService = nullptr;
    bool _hasTouch = false;
    QQuickItem* _touchGestureVisuals = nullptr;
    QQuickItem* _mouseVisuals = nullptr;
    TutorialTextPopup* _touchPopup = nullptr;
    TutorialTextPopup* _mousePopup = nullptr;
    // These two are the chosen set. They are null until Awake, so Show and Hide must not run
    // earlier.
    QQuickItem* _visuals = nullptr;
    TutorialTextPopup* _popup = nullptr;
    PopAnimation _animation;
};

} // namespace movra::guidance
