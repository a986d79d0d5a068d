/*
 * Carries a question from the window into the current slide and builds its preview. The window
 * announces a question through shared events, Store replaces the preview and updates the slide,
 * and QuestionToggle opens the window with whatever is shown.
 */
#include "slides/questions/QuestionCreation.h"

#include "core/texts/TextFieldData.h"
#include "platform/runtime/Ownership.h"
#include "slides/questions/QuestionCreationWindow.h"
#include "slides/questions/TextIds.h"

namespace movra::slides {

void QuestionCreation::PresentationOpened()
{
    connect(&QuestionCreationWindow::Events(), &QuestionCreationEvents::OnDataChange, this, &QuestionCreation::Store);
}

void QuestionCreation::Store(const QuestionData& question)
{
    const SlidePtr slide = Presentation()->ReadCurrentSlide();
    if (!slide || !IsActiveAndEnabled())
        return;
    const QString title = core::TextFieldData::GetText(TextId::SlideQuestion);
    // The old preview must go first, since Begin appends to the options.
    Complete();
    if (!question.Question.isEmpty()) {
        Begin(question);
        slide->text = title;
    } else if (slide->text == title) {
        // Only the title that was put there for a question is cleared; a text of the user's own
        // stays when the question is removed.
        slide->text.clear();
    }
    slide->QuestionData = question;
    Presentation()->UpdateCurrentSlide(slide);
}

void QuestionCreation::Begin(const QuestionData& question)
{
    _question = question;
    for (int number = 1; const QString& answer : question.AnswerOptions) {
        auto* option =
            static_cast<exercises::AnswerOption*>(Instantiate("exercises/quiz/AnswerOption.qml", _optionsContent));
        option->Init(answer, number);
        option->SetOrderNumber(number++, true);
        _options.push_back(option);
    }
    _header->Init(1, false);
    _header->Iterate(question.Question);
    _header->setVisible(true);
}

void QuestionCreation::Complete()
{
    _question.reset();
    _header->setVisible(false);
    // The list is emptied before the options are destroyed, so GetAllAnswerOptions does not hand
    // out one that is going away.
    for (exercises::AnswerOption* option : std::exchange(_options, {})) {
        option->setVisible(false);
        Destroy(option);
    }
}

void QuestionToggle::Awake()
{
    connect(_toggle, &ui::Toggle::ValueChanged, this, [this](bool isOn) {
        if (isOn)
            Open();
    });
}

void QuestionToggle::Open()
{
    const auto* window =
        CreateQuestionCreationWindow(*_windows, _questionCreation->ShownQuestion().value_or(QuestionData()));
    // With the toggle as context, the connection ends if the toggle is destroyed first. Switching
    // it off opens nothing, as Awake reacts only to on.
    connect(window, &ui::WindowBase::OnClose, _toggle, [toggle = _toggle] { toggle->SetIsOn(false); });
}

} // namespace movra::slides
