#pragma once

#include "platform/runtime/Tween.h"
#include "platform/stage/Component.h"

#include <QPointF>

#include <optional>

namespace movra::scene {

class ModeStarter;

/// Slides an item in when the mode has loaded: `offset`, which the item adds to its position, grows to `move`.
class MoveOnModeStart : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(QPointF move MEMBER _move)
    Q_PROPERTY(double animationTime MEMBER _animationTime)
    Q_PROPERTY(QPointF offset MEMBER _offset NOTIFY Changed)

public:
    void Inject(ModeStarter& modeStarter);

private:
    void Tick() override;
    void Animate();
    void SetOffset(QPointF offset);

    QPointF _move;
    double _animationTime = 1;
    QPointF _offset;
    Tween _tween;
    std::optional<double> _animationStartTime;
};

} // namespace movra::scene
