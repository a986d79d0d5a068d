#pragma once

#include "guidance/hints/TutorialTextPopup.h"
#include "guidance/tutorials/ITutorialStep.h"

namespace movra::ui {
class UIHighlight;
class WindowFactory;
} // namespace movra::ui

namespace movra::guidance {

class TutorialsService;

/// Base of the steps that cut a control out of a dark cover and explain it in a bubble of their own.
class HighlightStep : public ISkipableTutorialStep
{
    Q_OBJECT
    QML_ANONYMOUS
    MOVRA_INJECT(ISkipableTutorialStep)
    Q_PROPERTY(movra::guidance::TutorialTextPopup* textPopup MEMBER _textPopup)
    /// At -1 the bubble shows `text` as it is.
    Q_PROPERTY(int textCode MEMBER _textCode)
    Q_PROPERTY(QString text MEMBER _text)
    Q_PROPERTY(bool adjustPopupPosition MEMBER _adjustPopupPosition)
    /// The path of a `UIHighlight`'s template.
    Q_PROPERTY(QString highlightTemplate MEMBER _highlightTemplate)

public:
    void Inject(TutorialsService& tutorialsService);
    void Proceed(StepCallback finishCallback) final;
    void Skip() final { ClearAll(); }

    void GoToNextStep();
    void CancelTutorial();
    /// Removes all that the step shows, and stops its watchers.
    void ClearAll();

protected:
    virtual void Show() = 0;
    virtual void StopWatching() = 0;

    void Highlight(QQuickItem& target);
    void RemoveHighlight();
    void OpenPopup();

    QPointer<TutorialTextPopup> _textPopup;
    int _textCode = -1;
    bool _adjustPopupPosition = true;

private:
    TutorialsService* _tutorialsService = nullptr;
    QString _text;
    QString _highlightTemplate = "ui/highlight/Highlight.qml";
    QPointer<ui::UIHighlight> _uiHighlight;
    /// Set while the step is shown.
    StepCallback _callback;
};

/// Explains one control until the user goes on. It passes by itself when the control is not on screen.
class SkipableTextAndHighlightStep : public HighlightStep
{
    Q_OBJECT
    QML_ELEMENT
    /// The control's name.
    Q_PROPERTY(QString targetUi MEMBER _targetUi)
    Q_PROPERTY(bool withoutHighlight MEMBER _withoutHighlight)

private:
    void Show() override;
    void StopWatching() override { disconnect(_toggleWatch); }

    QString _targetUi;
    bool _withoutHighlight = false;
    QMetaObject::Connection _toggleWatch;
};

/// Points at the catalogue's first row until the user opens a course's window.
class OpenCourseTutorialStep : public HighlightStep
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(HighlightStep)

public:
    void Inject(ui::WindowFactory& windowFactory) { _windowFactory = &windowFactory; }

private:
    void Show() override;
    void StopWatching() override;

    ui::WindowFactory* _windowFactory = nullptr;
};

} // namespace movra::guidance
