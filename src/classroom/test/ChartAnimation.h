#pragma once

#include "platform/runtime/Task.h"
#include "platform/stage/Widget.h"

#include <QColor>

namespace movra::classroom {

/// The bar over an answer option, which rises from its resting height to the option's share of the answers.
class ChartAnimation : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double minHeight MEMBER _minHeight)
    Q_PROPERTY(double maxHeight MEMBER _maxHeight)
    Q_PROPERTY(double animationTime MEMBER _animationTime)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY Changed)
    /// Empty until the bar rises.
    Q_PROPERTY(QString studentsAnswered MEMBER _studentsAnswered NOTIFY Changed)

public:
    void SetColor(const QColor& color);
    Task<> Play(double fraction, int count);

private:
    double _minHeight = 0;
    double _maxHeight = 0;
    double _animationTime = 0;
    QColor _color;
    QString _studentsAnswered;
};

} // namespace movra::classroom
