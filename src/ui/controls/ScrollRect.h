#pragma once

#include "platform/stage/Widget.h"

#include <QPointer>

namespace movra::ui {

/// A view that scrolls its content in one direction. Its look is `ScrollView`.
class ScrollRect : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* flickable MEMBER _flickable NOTIFY Changed)
    Q_PROPERTY(QQuickItem* content MEMBER _content NOTIFY Changed)
    Q_PROPERTY(bool vertical MEMBER _vertical NOTIFY Changed)

public:
    using Widget::Widget;

    QQuickItem* Content() const { return _content; }
    /// How far the content has been scrolled from its top or left, in canvas units.
    double Offset() const;
    void SetOffset(double offset);
    void ScrollToStart() { SetOffset(0); }
    void ScrollToEnd();
    /// Brings an item of the content to the start of the view, unless it is already visible.
    void ScrollIntoView(const QQuickItem& item);

    /// Scrolls just far enough to show a rectangle of the content, such as a text cursor.
    Q_INVOKABLE void KeepVisible(const QRectF& rect);

    QPointF Velocity() const;
    void StopMovement();

private:
    QPointer<QQuickItem> _flickable;
    QPointer<QQuickItem> _content;
    bool _vertical = true;
};

} // namespace movra::ui
