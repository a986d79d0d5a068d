#pragma once

#include "classroom/join/AnswerOption.h"
#include "classroom/protocol/Records.h"

namespace movra::classroom {

/// One question on a student's device. It times the student up to the first choice.
class StudentQuestionView : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(StudentQuestionViewBase)
    Q_PROPERTY(movra::ui::Button* disconnectButton MEMBER _disconnectButton)
    Q_PROPERTY(QQuickItem* optionsParent MEMBER _optionsParent)
    Q_PROPERTY(QString counter MEMBER _counter NOTIFY Changed)
    Q_PROPERTY(QString questionText MEMBER _questionText NOTIFY Changed)

public:
    void SetQuestion(const QString& questionText, const std::vector<AnswerOptionModel>& options);
    void SetCounter(int current, int total);
    void EnableAnswer(bool enable);
    /// Marks that option and disables all. An unknown id changes nothing.
    void ShowCorrectAnswer(int id);

signals:
    void OnOptionSelectEvent(const QString& questionText, int id, float secondsSpent);
    void OnDisconnectButtonClick();

protected:
    void Awake() override;
    void Tick() override;

private:
    ui::Button* _disconnectButton = nullptr;
    QQuickItem* _optionsParent = nullptr;
    QString _counter;
    QString _questionText;
    std::vector<AnswerOption*> _options;
    double _secondsSpent = 0;
    bool _isTimerActive = false;
};

} // namespace movra::classroom
