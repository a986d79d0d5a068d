#pragma once

#include "platform/runtime/Behaviour.h"

#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace movra {

/// A behaviour without a look, declared inside the item that it works on and active while that item is visible.
/// A subclass is written like one of `Widget`.
class Component : public QObject, public QQmlParserStatus, public Behaviour
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled)

public:
    explicit Component(QObject* parent = nullptr);

    /// The nearest item above this component.
    QQuickItem* Item() const;

signals:
    /// The notifier of whatever a subclass shows, where it needs no signal of its own.
    void Changed();

protected:
    void classBegin() override;
    void componentComplete() override;

private:
    void FollowItem();

    QMetaObject::Connection _visibility;
};

} // namespace movra
