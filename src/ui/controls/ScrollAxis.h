#pragma once

#include <QQuickItem>

namespace movra::ui {

/// One direction of a QML `Flickable`, whose class is not public in C++.
class ScrollAxis
{
public:
    ScrollAxis(QQuickItem& flickable, bool vertical) : _flickable(flickable), _vertical(vertical) {}

    double ViewLength() const { return _vertical ? _flickable.height() : _flickable.width(); }
    double ContentLength() const { return Read("contentHeight", "contentWidth"); }
    double Range() const { return std::max(0.0, ContentLength() - ViewLength()); }

    /// How far the content has been scrolled from its top or left.
    double Offset() const { return Read("contentY", "contentX") - Read("originY", "originX"); }

    void SetOffset(double offset)
    {
        QMetaObject::invokeMethod(&_flickable, "cancelFlick");
        _flickable.setProperty(_vertical ? "contentY" : "contentX",
                               Read("originY", "originX") + std::clamp(offset, 0.0, Range()));
    }

    /// Leaves a stretch of the content alone when it is visible, and otherwise brings it to the start of the view.
    void Reveal(double start, double length)
    {
        constexpr double Tolerance = 2;
        if (start + Tolerance < Offset() || start + length - Tolerance > Offset() + ViewLength())
            SetOffset(start);
    }

private:
    double Read(const char* vertical, const char* horizontal) const
    {
        return _flickable.property(_vertical ? vertical : horizontal).toDouble();
    }

    QQuickItem& _flickable;
    bool _vertical;
};

} // namespace movra::ui
