#pragma once

#include "platform/runtime/Task.h"
#include "platform/stage/Widget.h"

namespace movra::ui {
class WindowFactory;
}

namespace movra::guidance {

class TutorialsService;

/// One scene's part of a tutorial: the steps that are declared in it, in their order.
class TutorialStarter : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    Q_PROPERTY(QString tutorialName MEMBER _tutorialName)
    /// A user who has neither skipped nor completed the tutorial gets it unasked.
    Q_PROPERTY(bool autostart MEMBER _autostart)

public:
    void Inject(TutorialsService& tutorialsService, ui::WindowFactory& windowFactory);

    const QString& TutorialName() const { return _tutorialName; }
    /// Closes every window and runs the steps, whatever the tutorial's progress.
    void StartTutorial();

private:
    void Awake() override { Spawn(this, StartIfDue()); }
    Task<> StartIfDue();

    TutorialsService* _tutorialsService = nullptr;
    ui::WindowFactory* _windowFactory = nullptr;
    QString _tutorialName;
    bool _autostart = false;
};

} // namespace movra::guidance
