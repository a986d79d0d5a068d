#pragma once

#include "platform/stage/Component.h"
#include "ui/util/ObjectList.h"

namespace movra::ui {

/// Reports its item becoming visible and hidden.
class OnDisableEvents : public Component
{
    Q_OBJECT
    QML_ELEMENT

signals:
    void OnEnableEvent();
    void OnDisableEvent();

protected:
    void OnEnable() override { emit OnEnableEvent(); }
    void OnDisable() override { emit OnDisableEvent(); }
};

/// Shows and hides the items of `objects` together.
class DisableSynchronized : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<movra::ui::OnDisableEvents> objects READ Objects)

public:
    void Synchronize(bool active);

protected:
    void Start() override;

private:
    QQmlListProperty<OnDisableEvents> Objects() { return _objects.Property(this); }

    ObjectList<OnDisableEvents> _objects;
};

} // namespace movra::ui
