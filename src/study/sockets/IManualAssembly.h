#pragma once

#include "content/records/LoadedCoursesState.h"
#include "platform/runtime/Task.h"

namespace movra::scene {
class ObjectCollidersController;
}

namespace movra::study {

/// Lets the learner take the model apart and put it together by hand.
class IManualAssembly : public QObject
{
    Q_OBJECT

public:
    /// Gives every part a socket at the place where it is now. Dragging starts switched off.
    virtual Task<> Initialize(const scene::ObjectCollidersController& collidersController,
                              std::shared_ptr<content::LoadedCoursesState> coursesState) = 0;
    virtual bool EnabledPartsInPlace() const = 0;
    virtual void EnableHintMode(bool enable) = 0;
    virtual void SetEnabledManualAssembly(bool isOn) = 0;

    /// Marks every part as in or out of its socket without moving anything.
    virtual void SetSocketIsAttached(bool isAttached) = 0;

    /// Lets every part glide home, and ends after the length of a glide.
    virtual Task<> ResetSocketPositions() = 0;

signals:
    /// A part, or one above it, was grabbed or released. A part that glides home is released when it arrives.
    void StateChanged(movra::Node* part, bool isGrabbed);
};

} // namespace movra::study
