#pragma once

#include "ui/controls/Selectable.h"

namespace movra::ui {

/// A number between two limits, set by dragging or with the arrow keys.
class Slider : public Selectable
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SliderBase)
    Q_PROPERTY(double value READ Value WRITE SetValue NOTIFY Changed)
    Q_PROPERTY(double minValue READ MinValue WRITE SetMinValue NOTIFY Changed)
    Q_PROPERTY(double maxValue READ MaxValue WRITE SetMaxValue NOTIFY Changed)
    Q_PROPERTY(bool wholeNumbers MEMBER _wholeNumbers NOTIFY Changed)
    Q_PROPERTY(bool vertical MEMBER _vertical NOTIFY Changed)
    Q_PROPERTY(bool mirrored MEMBER _mirrored NOTIFY Changed)
    /// The distance from each end of the control to the end of its track.
    Q_PROPERTY(double inset MEMBER _inset NOTIFY Changed)
    /// The value as a fraction of the range, and that fraction counted from the left or the top.
    Q_PROPERTY(double position READ Position NOTIFY Changed)
    Q_PROPERTY(double visualPosition READ VisualPosition NOTIFY Changed)

public:
    explicit Slider(QQuickItem* parent = nullptr);

    double Value() const { return _value; }
    /// Limits the value, and raises `ValueChanged` when that differs from the old one.
    void SetValue(double value) { Set(value, true); }
    void SetValueWithoutNotify(double value) { Set(value, false); }
    double MinValue() const { return _minValue; }
    void SetMinValue(double value);
    double MaxValue() const { return _maxValue; }
    void SetMaxValue(double value);
    double Position() const;
    double VisualPosition() const { return Flip(Position()); }

signals:
    void ValueChanged(double value);
    /// The user let go of the handle.
    void Released();

protected:
    void componentComplete() override;
    void PointerPressed(const QPointF& point) override { PointerMoved(point); }
    void PointerMoved(const QPointF& point) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Set(double value, bool notify);
    double Flip(double fraction) const { return _vertical || _mirrored ? 1 - fraction : fraction; }

    double _value = 0;
    double _minValue = 0;
    double _maxValue = 1;
    double _inset = 0;
    bool _wholeNumbers = false;
    bool _vertical = false;
    bool _mirrored = false;
};

} // namespace movra::ui
