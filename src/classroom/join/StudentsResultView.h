/*
 * Holds the score and the ready-made time text for QML to show, and passes a click on the
 * disconnect button on as a signal.
 */
#pragma once

#include "ui/controls/Button.h"

namespace movra::classroom {

/// A student's own score and time.
class StudentsResultView : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(StudentsResultViewBase)
    Q_PROPERTY(movra::ui::Button* disconnectButton MEMBER _disconnectButton)
    Q_PROPERTY(int score MEMBER _score NOTIFY Changed)
    Q_PROPERTY(QString timeText MEMBER _timeText NOTIFY Changed)

public:
    // Replaces both values; nothing is added to an earlier result.
    void SetResults(int score, qint64 seconds);

signals:
    void OnDisconnectButtonClickEvent();

protected:
    void Awake() override;

private:
    ui::Button* _disconnectButton = nullptr;
    int _score = 0;
    QString _timeText;
};

} // namespace movra::classroom
