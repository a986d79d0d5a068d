#pragma once

#include "guidance/hints/GesturesVisuals.h"
#include "guidance/tutorials/ITutorialStep.h"

namespace movra::scene {
class ModeStarter;
class TouchGesturesTracker;
} // namespace movra::scene

namespace movra::guidance {

/// Introduces the gestures on a panel with a start and a skip button.
class GestureDialogStep : public ITutorialStep
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(ITutorialStep)
    /// Holds the background and the panel.
    Q_PROPERTY(QQuickItem* gesturesDialog MEMBER _gesturesDialog)
    Q_PROPERTY(QQuickItem* background MEMBER _background)
    Q_PROPERTY(QQuickItem* panel MEMBER _panel)
    Q_PROPERTY(movra::ui::Button* startButton MEMBER _startButton)
    Q_PROPERTY(movra::ui::Button* skipButton MEMBER _skipButton)

public:
    void Inject(TutorialsService& tutorialsService) { _tutorialsService = &tutorialsService; }
    void Proceed(StepCallback finishCallback) override;

private:
    void Awake() override;
    Task<> Leave(bool skips);

    TutorialsService* _tutorialsService = nullptr;
    QQuickItem* _gesturesDialog = nullptr;
    QQuickItem* _background = nullptr;
    QQuickItem* _panel = nullptr;
    ui::Button* _startButton = nullptr;
    ui::Button* _skipButton = nullptr;
    PopAnimation _animation;
    StepCallback _callback;
};

/// Shows the hints for one camera gesture until the user has made it; once in a scene.
class CameraControlGestureStep : public ITutorialStep
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(ITutorialStep)
    Q_PROPERTY(movra::guidance::GesturesVisuals* visuals MEMBER _visuals)
    Q_PROPERTY(GestureType gestureType MEMBER _gestureType NOTIFY Changed)

public:
    enum GestureType { CameraRotation, CameraMovement, CameraZoom, DoubleTap };
    Q_ENUM(GestureType)

    void Inject(scene::ModeStarter& modeStarter) { _modeStarter = &modeStarter; }
    void Proceed(StepCallback finishCallback) override;

private:
    void Bind(const scene::TouchGesturesTracker& tracker);
    Task<> Finish();

    scene::ModeStarter* _modeStarter = nullptr;
    GesturesVisuals* _visuals = nullptr;
    GestureType _gestureType = CameraRotation;
    StepCallback _callback;
    bool _isFinished = false;
};

} // namespace movra::guidance
