/*
 * Leads the user through a survey in one window whose answer controls are renewed for each
 * question. Start shows the first question; a press of the confirm button stores the answer and
 * moves on, until no question is left and a copy of the answers goes to a sending window. Typing
 * and toggling both lead to UpdateConfirmButton, which enables the button only while the answer is
 * within the question's limits.
 */
#include "guidance/surveys/SurveyWindow.h"

#include "core/texts/TextFieldData.h"
#include "guidance/surveys/TextIds.h"
#include "platform/runtime/Ownership.h"

namespace movra::guidance {

using core::TextFieldData;

void SurveyWindow::Inject(ui::WindowFactory& windowFactory)
{
    _windowFactory = &windowFactory;
}

void SurveyWindow::Start()
{
    _collectedData.Id = Data()->Id;
    connect(_confirmButton, &ui::Button::Clicked, this, &SurveyWindow::Confirm);
    connect(_inputField, &ui::InputField::ValueChanged, this, &SurveyWindow::UpdateConfirmButton);
    ShowNextQuestion();
}

QString SurveyWindow::Limits() const
{
    const auto between = [](int textId, int least, int most) {
        return TextFieldData::GetText(textId).arg(least).arg(most);
    };
    // The text is empty where there is nothing to explain: a text without a minimum length, or a
    // choice of at most one answer.
    const news::SurveyQuestion& asked = _activeQuestion;
    if (AsksForText())
        return asked.MinAnswerLength > 0 ? between(TextId::SurveyLength, asked.MinAnswerLength, asked.MaxAnswerLength)
                                         : QString();
    return asked.MaxAnswersCheck > 1 ? between(TextId::SurveyChoices, asked.MinAnswersCheck, asked.MaxAnswersCheck)
                                     : QString();
}

void SurveyWindow::ShowNextQuestion()
{
    // Also true at the start of a survey without questions, which then completes at once.
    if (IsLastQuestion()) {
        Complete();
        return;
    }
    // The list is emptied before the first toggle is destroyed, so ToggleChanged ignores a late
    // signal from any of them.
    for (const SurveyToggle* toggle : std::exchange(_activeToggles, {}))
        Destroy(toggle->Item());
    _userToggleOrder.clear();

    // The counter is an index before the increment and a position after it: the first of three
    // questions has index 0 and the header "1 / 3".
    _activeQuestion = Data()->Questions[_askedCount++];
    _header = QString("%1 / %2").arg(_askedCount).arg(Data()->Questions.size());
    emit Changed();
    if (AsksForText()) {
        _inputField->SetCharacterLimit(_activeQuestion.MaxAnswerLength);
        _inputField->Select();
    } else {
        CreateToggles();
    }
    UpdateConfirmButton();
}

void SurveyWindow::CreateToggles()
{
    const bool isSingle = _activeQuestion.MaxAnswersCheck < 2;
    for (const QString& answer : _activeQuestion.PossibleAnswers) {
        auto* toggle =
            ui::GetComponent<SurveyToggle>(*Instantiate(isSingle ? *_singleChoice : *_multipleChoice, _togglesContent));
        toggle->Init(answer, isSingle ? _toggleGroup : nullptr);
        connect(toggle, &SurveyToggle::OnValueChange, this, [this, toggle](bool isOn) { ToggleChanged(toggle, isOn); });
        _activeToggles.append(toggle);
    }
}

void SurveyWindow::ToggleChanged(SurveyToggle* toggle, bool isOn)
{
    if (!_activeToggles.contains(toggle))
        return;
    if (isOn)
        _userToggleOrder.append(toggle);
    else
        _userToggleOrder.removeAll(toggle);
    // With a maximum of 2 and A and B checked, checking C makes three, so A, the earliest, is
    // switched off. Its change signal comes back to this method, which then takes it out of the
    // order. The lower bound of 0 keeps a negative maximum from reaching first() on an empty list.
    if (_userToggleOrder.size() > std::max(0, _activeQuestion.MaxAnswersCheck))
        _userToggleOrder.first()->Set(false);
    UpdateConfirmButton();
}

QStringList SurveyWindow::CheckedLabels() const
{
    // Follows the order on screen, not the order of checking.
    QStringList labels;
    for (const SurveyToggle* toggle : _activeToggles) {
        if (toggle->IsOn())
            labels.append(toggle->GetLabel());
    }
    return labels;
}

void SurveyWindow::UpdateConfirmButton()
{
    // Both ends count: with limits 1 and 3, one to three enable the button and none or four do
    // not.
    const auto isWithin = [](qsizetype count, int least, int most) { return least <= count && count <= most; };
    const news::SurveyQuestion& asked = _activeQuestion;
    _confirmButton->SetInteractable(
        AsksForText() ? isWithin(_inputField->Text().size(), asked.MinAnswerLength, asked.MaxAnswerLength)
                      : isWithin(CheckedLabels().size(), asked.MinAnswersCheck, asked.MaxAnswersCheck));
}

void SurveyWindow::Confirm()
{
    if (IsClosing())
        return;
    // Must come before the next question is shown, which replaces the active question and destroys
    // the toggles read here.
    _collectedData.SetAnswer(Question(), AsksForText() ? _inputField->Text() : CheckedLabels().join(", "));
    ShowNextQuestion();
}

void SurveyWindow::Complete()
{
    const auto answers = std::make_shared<SurveySendData>(_collectedData);
    const SurveySendWindow* window = CreateSurveySendWindow(*_windowFactory, answers);
    // A sending window that was open already sends other answers.
    // The answers go by mail, which is thanked for once it has left (Common).
    if (window->Data() == answers) {
        // The sending window is the context of the connection, because this window closes below
        // and would take the connection with it.
        for (const auto& listener : _onComplete)
            connect(window, &SurveySendWindow::OnComplete, window, listener);
    }
    Close();
}

SurveyWindow* CreateSurveyWindow(ui::WindowFactory& factory, const news::SurveyData& data)
{
    // The window gets its own copy of the survey, so the caller's may go away.
    return factory.Create<SurveyWindow>({"guidance/surveys/SurveyTemplate.qml"},
                                        std::make_shared<news::SurveyData>(data));
}

} // namespace movra::guidance
