#pragma once

#include "classroom/test/ChartAnimation.h"
#include "exercises/quiz/AnswerOption.h"

namespace movra::classroom {

/// An answer option on the host's screen: it cannot be clicked, and has a bar for its share of the answers.
class AnswerOptionOnline : public exercises::AnswerOption
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AnswerOptionOnlineBase)
    Q_PROPERTY(movra::classroom::ChartAnimation* chartAnimation MEMBER _chartAnimation)

public:
    void SetColor(const QColor& color) override;
    void PlayChartRise(int studentsAnswered, double answersPercantage, Duration delay);

protected:
    void Start() override;

private:
    Task<> RiseAfter(Duration delay, double fraction, int count);

    ChartAnimation* _chartAnimation = nullptr;
};

} // namespace movra::classroom
