#pragma once

#include <memory>
#include <vector>

class QObject;

namespace movra {

/// Something in flight for an owner: a task or a tween.
class Work
{
public:
    virtual ~Work() = default;

    /// Ends the work for good, running none of its callbacks.
    virtual void Abandon() = 0;
};

/// Keeps `work` until it is released; it is abandoned when its owner dies first.
void AdoptWork(const QObject* owner, std::shared_ptr<Work> work);
void ReleaseWork(const QObject* owner, const Work* work);
std::vector<std::shared_ptr<Work>> WorkOf(const QObject* owner);

/// Abandons every task and tween of `owner`.
void StopWork(const QObject* owner);

/// Ends the work and the behaviours of `root` and of everything below it, while all of it is still whole.
void EndTree(QObject* root);

/// Ends `object` and deletes it at the end of the frame. Null and repeated calls are fine.
void Destroy(QObject* object);

/// The same at once, for a caller that is sure that no code of the object is running.
void DestroyNow(QObject* object);

} // namespace movra
