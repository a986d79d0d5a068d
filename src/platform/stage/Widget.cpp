/*
 * Makes an item a behaviour that is active while the item is visible, and lets it create further
 * templates with its own services.
 */
#include "platform/stage/Widget.h"

#include "platform/stage/Stage.h"
#include "platform/stage/TemplateLifeCycle.h"

namespace movra {

Widget::Widget(QQuickItem* parent) : QQuickItem(parent)
{
    _visibility = connect(this, &QQuickItem::visibleChanged, this, [this] { SetCarrierActive(isVisible()); });
}

Widget::~Widget()
{
    // The item's own destructor hides it, after this class is gone.
    disconnect(_visibility);
}

QQuickItem* Widget::Instantiate(QQmlComponent& component, QQuickItem* parent, const QVariantMap& properties) const
{
    // Needs a widget that came from a template: stage and services are both found through its QML
    // context.
    return Stage::Of(this)->Instantiate(component, parent, *TemplateLifeCycle::ServicesOf(*this), properties);
}

QQuickItem* Widget::Instantiate(const QString& path, QQuickItem* parent, const QVariantMap& properties) const
{
    return Stage::Of(this)->Instantiate(path, parent, *TemplateLifeCycle::ServicesOf(*this), properties);
}

void Widget::classBegin()
{
    QQuickItem::classBegin();
    TemplateLifeCycle::Declare(*this, *this);
}

void Widget::componentComplete()
{
    QQuickItem::componentComplete();
    // The visibleChanged signal reports changes only, so the first state is passed on here.
    SetCarrierActive(isVisible());
    TemplateLifeCycle::Complete(*this);
}

} // namespace movra
