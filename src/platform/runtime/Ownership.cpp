/*
 * Keeps tasks and tweens alive in a table keyed by owner, and ends them when objects go. Destroy
 * queues an object for the loop's DestroyStep, where DestroyNow ends the whole tree before
 * deleting it. Abandoned work and ending behaviours can run code that comes back here, so lists
 * are copied or emptied before such calls and objects are watched through QPointer.
 */
#include "platform/runtime/Ownership.h"

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/FrameLoop.h"

#include <QPointer>
#include <QQuickItem>

#include <unordered_map>

namespace movra {

namespace {

using ObjectList = std::vector<QPointer<QObject>>;

auto& WorkByOwner()
{
    static auto* const table = new std::unordered_map<const QObject*, std::vector<std::shared_ptr<Work>>>;
    return *table;
}

ObjectList& Doomed()
{
    static auto* const doomed = [] {
        auto* const list = new ObjectList;
        FrameLoop& loop = FrameLoop::Instance();
        QObject::connect(&loop, &FrameLoop::DestroyStep, &loop, [list] {
            // Destroying one object may doom others, which go in the same step. An object listed
            // twice is null by its second turn, and DestroyNow does nothing with it.
            while (!list->empty()) {
                for (const QPointer<QObject>& object : std::exchange(*list, {}))
                    DestroyNow(object);
            }
        });
        return list;
    }();
    return *doomed;
}

ObjectList Flatten(QObject* root)
{
    ObjectList objects{root};
    // The list grows while it is walked, parents before children: a root with A and B, where A
    // holds C, gives root, A, B, C.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const QObjectList& children = objects[i]->children();
        objects.insert(objects.end(), children.begin(), children.end());
    }
    return objects;
}

} // namespace

void AdoptWork(const QObject* owner, std::shared_ptr<Work> work)
{
    if (!owner) {
        work->Abandon();
        return;
    }
    const auto [entry, isNew] = WorkByOwner().try_emplace(owner);
    entry->second.push_back(std::move(work));
    // The entry stays, even when empty, until the owner is destroyed, so the handler is connected
    // just once.
    if (isNew) {
        QObject::connect(owner, &QObject::destroyed, [owner] {
            StopWork(owner);
            WorkByOwner().erase(owner);
        });
    }
}

void ReleaseWork(const QObject* owner, const Work* work)
{
    const auto entry = WorkByOwner().find(owner);
    if (entry == WorkByOwner().end())
        return;
    const auto found = std::ranges::find(entry->second, work, &std::shared_ptr<Work>::get);
    if (found == entry->second.end())
        return;
    // Its destructor may come back here, so the list is put in order first.
    const std::shared_ptr<Work> released = std::move(*found);
    entry->second.erase(found);
}

std::vector<std::shared_ptr<Work>> WorkOf(const QObject* owner)
{
    const auto entry = WorkByOwner().find(owner);
    return entry == WorkByOwner().end() ? std::vector<std::shared_ptr<Work>>() : entry->second;
}

void StopWork(const QObject* owner)
{
    // Abandoning may start new work for the same owner, so this repeats until none is left.
    for (auto works = WorkOf(owner); !works.empty(); works = WorkOf(owner)) {
        WorkByOwner()[owner].clear();
        for (const auto& work : works)
            work->Abandon();
    }
}

void EndTree(QObject* root)
{
    if (!root)
        return;
    const ObjectList objects = Flatten(root);
    for (const QPointer<QObject>& object : objects)
        StopWork(object);
    for (const QPointer<QObject>& object : objects) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(object.data()))
            behaviour->End();
    }
    // Ending a behaviour may have started work again.
    for (const QPointer<QObject>& object : objects)
        StopWork(object);
}

void Destroy(QObject* object)
{
    if (object)
        Doomed().emplace_back(object);
}

void DestroyNow(QObject* object)
{
    const QPointer<QObject> alive(object);
    EndTree(object);
    const auto* item = qobject_cast<QQuickItem*>(alive);
    // Read now, as the item cannot be asked for its parent once it is deleted.
    const QPointer<QQuickItem> holder = item ? item->parentItem() : nullptr;
    delete alive.data();
    // Until it is next polished, a layout of Qt 6.4 keeps pointing to a deleted child, and reads it when it is moved.
    if (holder && holder->inherits("QQuickLayout"))
        holder->ensurePolished();
}

} // namespace movra
