#pragma once

#include "platform/runtime/Tween.h"
#include "platform/stage/Component.h"

namespace movra::exercises {

/// Bounces the item that it is declared in, whose `y` must be free of anchors and layouts.
class ItemJumpAnimation : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int jumps MEMBER _jumps)
    Q_PROPERTY(double height MEMBER _height)
    /// The seconds of one bounce, up and down.
    Q_PROPERTY(double speed MEMBER _speed)

public:
    void Play();

private:
    int _jumps = 2;
    double _height = 30;
    double _speed = 0.3;
    Tween _sequence;
};

} // namespace movra::exercises
