/*
 * Declares the component between the test toggle, the choice window and the three exercises. It
 * remembers which exercise it began, so that the cancel button knows what to end.
 */
#pragma once

#include "exercises/assembly/TrialAssembly.h"
#include "exercises/labels/TrialLabels.h"
#include "exercises/select/TrialSelect.h"
#include "exercises/session/TrialWindow.h"
#include "platform/stage/Component.h"
#include "ui/controls/Toggle.h"

namespace movra::core {
class SceneLoader;
}

namespace movra::exercises {

/// The test toggle of the objects mode: asks which exercise to do, starts it and cancels it. One serves both toolbars.
class TrialToggle : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(movra::ui::Toggle* toggle MEMBER _toggle)
    Q_PROPERTY(movra::exercises::TrialAssembly* trialAssembly MEMBER _trialAssembly)
    Q_PROPERTY(movra::exercises::TrialSelect* trialSelect MEMBER _trialSelect)
    Q_PROPERTY(movra::exercises::TrialLabels* trialLabel MEMBER _trialLabel)
    Q_PROPERTY(movra::ui::Button* cancelTrial MEMBER _cancelTrial)

public:
    void Inject(ui::WindowFactory& windowFactory, core::SceneLoader& sceneLoader);

protected:
    void Start() override;

private:
    void ValueChanged(bool isOn);
    void TrialChosen(TrialWindow::TrialType type);
    // Null for a choice of none.
    Trial* TrialOf(TrialWindow::TrialType type) const;
    void TrialEnded();
    void CancelTrialClick();
    void OnModeSceneClosing();

    ui::WindowFactory* _windowFactory = nullptr;
    core::SceneLoader* _sceneLoader = nullptr;
    ui::Toggle* _toggle = nullptr;
    // The three exercises and the controls are set from QML and used without a null check, so each
    // must be assigned before Start or the first use.
    TrialAssembly* _trialAssembly = nullptr;
    TrialSelect* _trialSelect = nullptr;
    TrialLabels* _trialLabel = nullptr;
    ui::Button* _cancelTrial = nullptr;

    // Set when a choice is made and null again after the end, which a late confirmation of the
    // cancel question relies on.
    Trial* _activeTrial = nullptr;
    // A QPointer turns null by itself when the window is destroyed, so the closing of the scene
    // can test it at any time.
    QPointer<TrialWindow> _trialWindow;
};

} // namespace movra::exercises
