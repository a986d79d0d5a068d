#pragma once

#include "platform/runtime/Behaviour.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQmlComponent;

namespace movra {

/// An interface item with a life cycle; it is active while it is visible. A subclass is declared in a QML template:
///
///     class TitleView : public Widget
///     {
///         Q_OBJECT
///         QML_ELEMENT
///         MOVRA_INJECT(Widget)
///         Q_PROPERTY(movra::ui::Button* back MEMBER _back)           // set by the template
///         Q_PROPERTY(QString title MEMBER _title NOTIFY Changed)     // shown by the template
///
///     public:
///         void Inject(SceneLoader& sceneLoader);
class Widget : public QQuickItem, public Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Widget(QQuickItem* parent = nullptr);
    ~Widget() override;

signals:
    /// The notifier of whatever a subclass shows, where it needs no signal of its own.
    void Changed();

protected:
    /// Makes a template as a child of `parent`, with the services that this widget got.
    QQuickItem* Instantiate(QQmlComponent& component, QQuickItem* parent, const QVariantMap& properties = {}) const;
    QQuickItem* Instantiate(const QString& path, QQuickItem* parent, const QVariantMap& properties = {}) const;

    void classBegin() override;
    void componentComplete() override;

private:
    QMetaObject::Connection _visibility;
};

} // namespace movra
