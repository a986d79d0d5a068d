#pragma once

#include "platform/stage/Component.h"

#include <QPointer>

namespace movra {
class Node;
}

namespace movra::ui {

/// Keeps the centre of its item over a node of the 3D scene.
class FollowTransformOnScreen : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    FollowTransformOnScreen();
    ~FollowTransformOnScreen() override;

    void Init(Node* target);

protected:
    void LateTick() override;

private:
    QPointer<Node> _target;
};

} // namespace movra::ui
