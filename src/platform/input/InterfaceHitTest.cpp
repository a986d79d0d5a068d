/*
 * Walks the interface's item tree for the items under a point and keeps the answer in one
 * process-wide state. ItemsAt walks again when the position differs from the kept one and
 * otherwise reuses the list, so an item that moves under a resting pointer shows up after Forget
 * or SetRoot. IsOver and IsOverInterface both build on ItemsAt.
 */
#include "platform/input/InterfaceHitTest.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <optional>

namespace movra::InterfaceHitTest {
namespace {

struct State
{
    QPointer<QQuickItem> root;
    std::optional<QPointF> position;
    QList<QPointer<QQuickItem>> hits;
};

State& Current()
{
    static State state;
    return state;
}

bool TakesPointer(const QQuickItem* item)
{
    // Every text accepts the left button for the sake of its links, and lets other presses through.
    return item->acceptedMouseButtons() != Qt::NoButton && !item->inherits("QQuickText");
}

/// Appends in painting order.
void Collect(QQuickItem* item, QPointF scenePoint, QList<QPointer<QQuickItem>>& hits)
{
    // Zero opacity alone does not take an item out of the test; it has to be disabled as well.
    const bool isFadedOut = item->opacity() == 0 && !item->isEnabled();
    if (!item->isVisible() || isFadedOut)
        return;
    // Children may reach outside a parent that does not clip, so a miss prunes the subtree for
    // clipping items only.
    const bool contains = (item->clip() || TakesPointer(item)) && item->contains(item->mapFromScene(scenePoint));
    if (item->clip() && !contains)
        return;

    QList<QQuickItem*> children = item->childItems();
    if (!std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z))
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
    // Qt paints children with negative z beneath their parent, so the item itself goes between the
    // two groups.
    auto child = children.cbegin();
    for (; child != children.cend() && (*child)->z() < 0; ++child)
        Collect(*child, scenePoint, hits);
    if (contains && TakesPointer(item))
        hits.append(item);
    for (; child != children.cend(); ++child)
        Collect(*child, scenePoint, hits);
}

} // namespace

QList<QQuickItem*> ItemsAt(QPointF position)
{
    State& state = Current();
    if (state.position != position) {
        state.position = position;
        state.hits.clear();
        // Scene y runs downwards: in a window 720 high, 700 from the bottom becomes 20.
        if (state.root && state.root->window())
            Collect(state.root, {position.x(), state.root->window()->height() - position.y()}, state.hits);
    }

    QList<QQuickItem*> items;
    // Items may have been deleted since the walk. Prepending turns painting order into topmost
    // first.
    for (const QPointer<QQuickItem>& hit : std::as_const(state.hits)) {
        if (hit)
            items.prepend(hit);
    }
    return items;
}

bool IsOver(const QQuickItem* item, QPointF position)
{
    return item && std::ranges::any_of(ItemsAt(position), [item](const QQuickItem* hit) {
               return hit == item || item->isAncestorOf(hit);
           });
}

bool IsOverInterface(QPointF position)
{
    return std::ranges::any_of(ItemsAt(position), &QQuickItem::isEnabled);
}

void SetRoot(QQuickItem* root)
{
    Current() = {.root = root, .position = {}, .hits = {}};
}

void Forget()
{
    Current().position.reset();
}

} // namespace movra::InterfaceHitTest
