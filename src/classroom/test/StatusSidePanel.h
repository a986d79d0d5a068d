#pragma once

#include "platform/stage/Widget.h"

namespace movra::classroom {

/// A stopwatch with a question counter and counts of right and wrong answers.
class StatusSidePanel : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(StatusSidePanelBase)
    Q_PROPERTY(QString stopwatchText READ Stopwatch NOTIFY Changed)
    Q_PROPERTY(QString questionsText MEMBER _questionsText NOTIFY Changed)
    Q_PROPERTY(QString correctNumText READ CorrectText NOTIFY Changed)
    Q_PROPERTY(QString incorrectNumText READ IncorrectText NOTIFY Changed)

public:
    void PlayTimer() { _isTimerOn = true; }
    void PauseTimer() { _isTimerOn = false; }
    void ResetTimer();
    bool IsTimerOn() const { return _isTimerOn; }

    void UpdateQuestionView(int current, int total);
    void IncrementCorrect();
    void IncrementIncorrect();
    /// Stops the stopwatch, and sets it and both counts to 0.
    void Reset();

    QString Stopwatch() const;
    QString CorrectText() const;
    QString IncorrectText() const;

protected:
    void Tick() override;

private:
    double _timeInSeconds = 0;
    bool _isTimerOn = false;
    QString _questionsText;
    int _correctNum = 0;
    int _incorrectNum = 0;
};

} // namespace movra::classroom
