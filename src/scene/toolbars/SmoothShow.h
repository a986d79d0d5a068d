#pragma once

#include "platform/runtime/Tween.h"
#include "platform/stage/Component.h"

namespace movra::scene {

/// Makes the toolbars fade the item that it is declared in, in place of hiding it.
class SmoothShow : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// The item takes or passes the pointer at once.
    void Show(bool value);

private:
    Tween _fade;
};

} // namespace movra::scene
