/*
 * Declares a passive view: its owner pushes in questions, answers and timer commands, and gets the
 * teacher's wishes back as three signals. The controls are handed over by the template through
 * properties, while the list models belong to the view. The timer text, the counter and the active
 * index share one `Changed` signal, so a change to one makes the bindings to all of them read
 * again.
 */
#pragma once

#include "classroom/remote/DraggableArea.h"
#include "ui/controls/Button.h"
#include "ui/controls/Toggle.h"
#include "ui/lists/RecordListModel.h"

namespace movra::classroom {

/// The remote control on the teacher's device: the questions, who has answered, and the buttons that drive the host.
class TeacherQuestionView : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TeacherQuestionViewBase)
    Q_PROPERTY(movra::ui::Button* disconnectButton MEMBER _disconnectButton)
    Q_PROPERTY(QQuickItem* disconnectConfirmationPanel MEMBER _disconnectConfirmationPanel)
    Q_PROPERTY(movra::ui::Button* disconnectConfirmButton MEMBER _disconnectConfirmButton)
    Q_PROPERTY(movra::ui::Button* disconnectCancelButton MEMBER _disconnectCancelButton)
    Q_PROPERTY(movra::ui::Button* finishButton MEMBER _finishButton)
    Q_PROPERTY(movra::ui::Button* nextQuestionButton MEMBER _nextQuestionButton)
    Q_PROPERTY(movra::ui::Toggle* studentNamesToggle MEMBER _studentNamesToggle)
    Q_PROPERTY(movra::classroom::DraggableArea* answeredDraggablArea MEMBER _answeredDraggablArea)
    Q_PROPERTY(QString timerText READ TimerText NOTIFY Changed)
    Q_PROPERTY(QString studentCounterMarkup MEMBER _studentCounterMarkup NOTIFY Changed)
    Q_PROPERTY(int activeQuestionIndex MEMBER _activeQuestionIndex NOTIFY Changed)
    Q_PROPERTY(movra::ui::RecordListModel* questionLabels MEMBER _questionLabels CONSTANT)
    Q_PROPERTY(movra::ui::RecordListModel* studentNames MEMBER _studentNames CONSTANT)

public:
    // Replaces the whole list and unmarks the active question.
    void SetQuestions(const std::vector<QString>& questions);
    // Goes through `SetQuestions`, so the active index is cleared along with the rows.
    void ClearQuestions() { SetQuestions({}); }
    /// From 0. An index without a question marks none.
    void SetActiveQuestion(int index);
    /// A total of 0 is left out: the host tells the size of the class only with the first answer.
    void UpdateAnsweredStudents(const std::vector<QString>& names, int total);

    // Continues from the time already counted; call `ResetTimer` as well to start from zero.
    void PlayTimer() { _isTimerActive = true; }
    void PauseTimer() { _isTimerActive = false; }
    // Zeroes the time only. A running timer keeps running.
    void ResetTimer();
    QString TimerText() const;

signals:
    // Emitted by the confirming button, not by the one that opens the confirmation.
    void OnDisconnectConfirm();
    void OnFinishButtonClick();
    void OnNextQuestionButtonClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void Tick() override;

private:
    // The template must have set these controls before `Awake`, which connects them without
    // checking for null.
    ui::Button* _disconnectButton = nullptr;
    QQuickItem* _disconnectConfirmationPanel = nullptr;
    ui::Button* _disconnectConfirmButton = nullptr;
    ui::Button* _disconnectCancelButton = nullptr;
    ui::Button* _finishButton = nullptr;
    ui::Button* _nextQuestionButton = nullptr;
    ui::Toggle* _studentNamesToggle = nullptr;
    DraggableArea* _answeredDraggablArea = nullptr;

    // Created with the view as parent, which deletes them. The properties are CONSTANT because the
    // pointers stay the same while the rows change.
    ui::RecordListModel* _questionLabels = new ui::RecordListModel(this);
    ui::RecordListModel* _studentNames = new ui::RecordListModel(this);
    QString _studentCounterMarkup;
    // From 0, or -1 when no question is marked.
    int _activeQuestionIndex = -1;
    bool _isTimerActive = false;
    // Kept as a double so that frame times well under a second add up.
    double _timerTotalSeconds = 0;
};

} // namespace movra::classroom
