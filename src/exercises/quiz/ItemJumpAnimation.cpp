/*
 * Moves an item up and back for each jump.
 */
#include "exercises/quiz/ItemJumpAnimation.h"

namespace movra::exercises {

void ItemJumpAnimation::Play()
{
    // Comes before y is read, or a height in mid-jump would become the new rest.
    _sequence.Complete();
    QQuickItem* const item = Item();
    const double rest = item->y();
    _sequence = Tween::Sequence(item);
    for (int jump = 0; jump < _jumps; ++jump) {
        _sequence.Append(Tween::Property(item, "y", rest - _height, _speed / 2));
        _sequence.Append(Tween::Property(item, "y", rest, _speed / 2));
    }
}

} // namespace movra::exercises
