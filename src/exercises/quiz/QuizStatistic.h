#pragma once

#include "platform/stage/Widget.h"

#include <optional>

namespace movra::exercises {

/// The real time that a quiz of two or more questions has taken so far.
class QuizStatistic : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(QuizStatisticBase)
    /// Empty while no quiz is timed.
    Q_PROPERTY(QString timer MEMBER _timer NOTIFY Changed)

protected:
    void Awake() override;
    void Tick() override;

private:
    void SetStartTime(std::optional<double> startTime);

    std::optional<double> _startTime;
    QString _timer;
};

} // namespace movra::exercises
