/*
 * Shows the remote control's state and passes its buttons on as signals, leaving the decisions to
 * whoever listens. The setters turn plain lists into numbered rows and emit `Changed` for the
 * values the template reads. The stopwatch is advanced by `Tick` while it is active, and each
 * enabling of the view stops and zeroes it, so `PlayTimer` has to come after that.
 */
#include "classroom/remote/TeacherQuestionView.h"

#include "classroom/model/Durations.h"
#include "platform/runtime/FrameLoop.h"

namespace movra::classroom {

namespace {

/// A row for each text, with `pattern` filled by its number from 1 and the text.
QList<QVariantMap> NumberedRows(const std::vector<QString>& texts, const QString& pattern)
{
    QList<QVariantMap> rows;
    // The size is read before the row is added, so the first row gets 1. Both values go into one
    // `arg` call, which leaves a "%1" inside the text itself untouched.
    for (const QString& text : texts)
        rows.append({{"text", pattern.arg(QString::number(rows.size() + 1), text)}});
    return rows;
}

} // namespace

void TeacherQuestionView::Awake()
{
    // This button only asks; the signal to disconnect comes from the confirming button.
    connect(_disconnectButton, &ui::Button::Clicked, this, [this] { _disconnectConfirmationPanel->setVisible(true); });
    connect(_disconnectCancelButton, &ui::Button::Clicked, this,
            [this] { _disconnectConfirmationPanel->setVisible(false); });
    // The target is a signal, so the click is forwarded without a slot in between, as for the two
    // buttons below.
    connect(_disconnectConfirmButton, &ui::Button::Clicked, this, &TeacherQuestionView::OnDisconnectConfirm);
    connect(_finishButton, &ui::Button::Clicked, this, &TeacherQuestionView::OnFinishButtonClick);
    connect(_nextQuestionButton, &ui::Button::Clicked, this, &TeacherQuestionView::OnNextQuestionButtonClick);

    // The toggle and the panel drive each other: the end of a drag sets the toggle here, and a
    // change of the toggle moves the panel below.
    connect(_answeredDraggablArea, &DraggableArea::OnActiveEvent, _studentNamesToggle,
            &ui::Toggle::SetIsOnWithoutNotify);
    connect(_studentNamesToggle, &ui::Toggle::ValueChanged, this, [this](bool isOn) {
        if (isOn)
            _answeredDraggablArea->Show();
        else
            _answeredDraggablArea->Hide();
    });
}

void TeacherQuestionView::OnEnable()
{
    // A confirmation left open when the view was last in use must not greet the teacher again.
    _disconnectConfirmationPanel->setVisible(false);
    PauseTimer();
    ResetTimer();
}

void TeacherQuestionView::Tick()
{
    if (!_isTimerActive)
        return;
    // Frame times are added up, so a pause keeps the time reached and `PlayTimer` goes on from it.
    _timerTotalSeconds += FrameLoop::Instance().DeltaTime();
    emit Changed();
}

void TeacherQuestionView::SetQuestions(const std::vector<QString>& questions)
{
    _questionLabels->SetRecords(NumberedRows(questions, "Вопрос %1: %2"));
    // The old index could point to a different question in the new list, so the mark is dropped.
    // Set the active question after the list.
    SetActiveQuestion(-1);
}

void TeacherQuestionView::SetActiveQuestion(int index)
{
    // Checked against the rows now listed: with 5 questions, 0 to 4 are kept, while 5 or -3
    // becomes -1.
    _activeQuestionIndex = index >= 0 && index < _questionLabels->Count() ? index : -1;
    emit Changed();
}

void TeacherQuestionView::UpdateAnsweredStudents(const std::vector<QString>& names, int total)
{
    _studentCounterMarkup = QString::number(names.size());
    // Three names of 25 give "3/<size=-4>25", with the total in smaller type; a total of 0 gives
    // just "3".
    if (total > 0)
        _studentCounterMarkup += QString("/<size=-4>%1").arg(total);
    _studentNames->SetRecords(NumberedRows(names, "%1\t%2"));
    emit Changed();
}

void TeacherQuestionView::ResetTimer()
{
    _timerTotalSeconds = 0;
    emit Changed();
}

QString TeacherQuestionView::TimerText() const
{
    // The cast drops the fraction, so 59.9 seconds still count as 59.
    return ShortStopwatchText(static_cast<qint64>(_timerTotalSeconds));
}

} // namespace movra::classroom
