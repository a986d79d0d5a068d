#pragma once

#include "platform/stage/Component.h"
#include "ui/controls/ScrollRect.h"
#include "ui/controls/Scrollbar.h"
#include "ui/util/ComponentOn.h"
#include "ui/util/ObjectList.h"

namespace movra::ui {

/// Fades `content` in once its scrollbar has passed `valueToShow` (with `reverse`: while it is short of it).
/// The content is authored with `opacity: 0` and `enabled: false`.
class ScrollbarContent : public ComponentOn<Scrollbar>
{
    Q_OBJECT
    QML_ELEMENT
    /// By default the scrollbar that the component is declared in.
    Q_PROPERTY(movra::ui::Scrollbar* scrollbar MEMBER _scrollbar)
    Q_PROPERTY(QQmlListProperty<QQuickItem> content READ Content)
    Q_PROPERTY(double valueToShow MEMBER _valueToShow)
    Q_PROPERTY(bool reverse MEMBER _reverse)

protected:
    void Start() override;

private:
    QQmlListProperty<QQuickItem> Content() { return _content.Property(this); }
    void Refresh();

    QPointer<Scrollbar> _scrollbar;
    ObjectList<QQuickItem> _content;
    double _valueToShow = 0;
    bool _reverse = false;
    bool _showed = false;
};

/// Stops a scroll view that creeps on too slowly to be seen.
class ScrollRectClamper : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::ScrollRect* scrollRect MEMBER _scrollRect)

protected:
    void Tick() override;

private:
    QPointer<ScrollRect> _scrollRect;
};

} // namespace movra::ui
