#pragma once

#include "platform/stage/Widget.h"

namespace movra::ui {

/// A bar that shows a fraction, filling in one of four directions.
class ProgressBar : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ProgressBarBase)
    Q_PROPERTY(double value READ Value WRITE SetValue NOTIFY Changed)
    Q_PROPERTY(Direction direction MEMBER _direction NOTIFY Changed)
    Q_PROPERTY(QRectF fill READ Fill NOTIFY Changed)

public:
    enum Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    Q_ENUM(Direction)

    using Widget::Widget;

    double Value() const { return _value; }
    /// Limits the value to 0..1.
    void SetValue(double value);
    /// The filled part, as fractions of the bar's size from its top left.
    QRectF Fill() const;

private:
    double _value = 0;
    Direction _direction = LeftToRight;
};

} // namespace movra::ui
