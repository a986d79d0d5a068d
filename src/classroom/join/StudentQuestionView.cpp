/*
 * Builds one option for each answer and adds up frame times from SetQuestion until a choice. The
 * choice goes out as a signal with the question text, the option's id and the seconds, and
 * ShowCorrectAnswer later finds an option by the same kind of id.
 */
#include "classroom/join/StudentQuestionView.h"

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Ownership.h"

namespace movra::classroom {

void StudentQuestionView::Awake()
{
    connect(_disconnectButton, &ui::Button::Clicked, this, &StudentQuestionView::OnDisconnectButtonClick);
}

void StudentQuestionView::Tick()
{
    if (_isTimerActive)
        _secondsSpent += FrameLoop::Instance().DeltaTime();
}

void StudentQuestionView::SetQuestion(const QString& questionText, const std::vector<AnswerOptionModel>& options)
{
    // The list is emptied before the old options are destroyed, so EnableAnswer and
    // ShowCorrectAnswer cannot reach them through it.
    for (AnswerOption* old : std::exchange(_options, {}))
        Destroy(old);
    _questionText = questionText;
    emit Changed();

    for (const AnswerOptionModel& model : options) {
        auto* option = static_cast<AnswerOption*>(Instantiate("classroom/join/StudentOption.qml", _optionsParent));
        option->SetText(model.Id, model.Text);
        connect(option, &AnswerOption::OnChoice, this, [this](int id) {
            // Stops the clock but keeps the sum, so a second choice would report the same seconds
            // as the first.
            _isTimerActive = false;
            emit OnOptionSelectEvent(_questionText, id, static_cast<float>(_secondsSpent));
        });
        _options.push_back(option);
    }
    // Without the reset, the seconds of the previous question would count towards this one.
    _secondsSpent = 0;
    _isTimerActive = true;
}

void StudentQuestionView::SetCounter(int current, int total)
{
    _counter = QString("%1/%2").arg(current).arg(total);
    emit Changed();
}

void StudentQuestionView::EnableAnswer(bool enable)
{
    for (AnswerOption* option : _options)
        option->EnableAnswer(enable);
}

void StudentQuestionView::ShowCorrectAnswer(int id)
{
    const auto option = std::ranges::find(_options, id, &AnswerOption::AnswerID);
    if (option == _options.end())
        return;
    // With options 4, 7 and 9 and an id of 7, Reveal gets false, true and false.
    for (AnswerOption* each : _options)
        each->Reveal(each == *option);
    EnableAnswer(false);
}

} // namespace movra::classroom
