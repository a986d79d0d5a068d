#pragma once

#include "guidance/tutorials/ITutorialStep.h"

namespace movra::ui {
class WindowBase;
class WindowFactory;
} // namespace movra::ui

namespace movra::guidance {

class TutorialsService;

/// Shows a message box. Its button goes on; closing it in another way goes on or skips the tutorial.
class DialogTutorialStep : public ISkipableTutorialStep
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(ISkipableTutorialStep)
    Q_PROPERTY(int titleTextCode MEMBER _titleTextCode)
    Q_PROPERTY(int messageTextCode MEMBER _messageTextCode)
    Q_PROPERTY(int buttonTextCode MEMBER _buttonTextCode)
    Q_PROPERTY(bool closeButtonSkipsTutorial MEMBER _closeButtonSkipsTutorial)

public:
    void Inject(ui::WindowFactory& windowFactory, TutorialsService& tutorialsService);
    void Proceed(StepCallback finishCallback) override;
    void Skip() override { CloseBox(); }

private:
    void GoOn();
    void OnBoxClosed();
    void CloseBox();

    ui::WindowFactory* _windowFactory = nullptr;
    TutorialsService* _tutorialsService = nullptr;
    int _titleTextCode = 0;
    int _messageTextCode = 0;
    int _buttonTextCode = 0;
    bool _closeButtonSkipsTutorial = false;
    QPointer<ui::WindowBase> _box;
    /// Empty once this showing has gone on or was ended.
    StepCallback _callback;
};

} // namespace movra::guidance
