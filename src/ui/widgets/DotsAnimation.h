#pragma once

#include "platform/runtime/Task.h"
#include "platform/stage/Component.h"

namespace movra::ui {

/// Grows a row of dots in the label that it is declared in, one a second. Once hidden, it stays as it was.
class DotsAnimation : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int maxDots MEMBER _maxDots)

protected:
    void Start() override { Spawn(this, Animate()); }
    void OnDisable() override;

private:
    Task<> Animate();

    int _maxDots = 3;
};

} // namespace movra::ui
