#pragma once

#include "ui/controls/Toggle.h"
#include "ui/util/ComponentOn.h"
#include "ui/util/ObjectList.h"

namespace movra::ui {

/// Reports its toggle entering the disabled state and the normal one, the latter also when a hover or press ends.
class ToggleInteractableEvents : public ComponentOn<Toggle>
{
    Q_OBJECT
    QML_ELEMENT

public:
    using ComponentOn::Own;

signals:
    void OnInteractable();
    void OnUninteractable();

protected:
    void Awake() override;

private:
    void StateChanged();

    Toggle::State _state = Toggle::State::Normal;
};

/// Makes the toggles of `objects` interactable, or not, together.
class InteractableSynchronized : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<movra::ui::ToggleInteractableEvents> objects READ Objects)

public:
    void Synchronize(bool interactable);

protected:
    void Start() override;

private:
    QQmlListProperty<ToggleInteractableEvents> Objects() { return _objects.Property(this); }

    ObjectList<ToggleInteractableEvents> _objects;
};

} // namespace movra::ui
