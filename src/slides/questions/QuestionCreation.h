#pragma once

#include "exercises/quiz/AnswerOption.h"
#include "exercises/quiz/Header.h"
#include "platform/stage/Component.h"
#include "slides/editor/OfPresentation.h"

namespace movra::ui {
class Toggle;
class WindowFactory;
} // namespace movra::ui

namespace movra::slides {

/// Puts the question from the question window into the current slide, and shows how a slide's question will look.
class QuestionCreation : public OfPresentation<Widget>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::exercises::Header* header MEMBER _header)
    Q_PROPERTY(QQuickItem* optionsContent MEMBER _optionsContent)

public:
    void Begin(const QuestionData& question);
    void Complete();
    const std::optional<QuestionData>& ShownQuestion() const { return _question; }
    const std::vector<exercises::AnswerOption*>& GetAllAnswerOptions() const { return _options; }
    void SkipToTheNextSlide() { Presentation()->SwitchToNextSlide(); }

private:
    void PresentationOpened() override;
    void Store(const QuestionData& question);

    exercises::Header* _header = nullptr;
    QQuickItem* _optionsContent = nullptr;
    std::optional<QuestionData> _question;
    std::vector<exercises::AnswerOption*> _options;
};

/// Opens the question window when its toggle is switched on, and switches that off when the window closes.
class QuestionToggle : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_MOC_INCLUDE("ui/controls/Toggle.h")
    Q_PROPERTY(movra::ui::Toggle* toggle MEMBER _toggle)
    Q_PROPERTY(movra::slides::QuestionCreation* questionCreation MEMBER _questionCreation)

public:
    void Inject(ui::WindowFactory& windows) { _windows = &windows; }

private:
    void Awake() override;
    void Open();

    ui::WindowFactory* _windows = nullptr;
    ui::Toggle* _toggle = nullptr;
    QuestionCreation* _questionCreation = nullptr;
};

} // namespace movra::slides
