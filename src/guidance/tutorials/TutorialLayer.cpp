/*
 * Chooses the height of the tutorials anew on every late tick, from the open windows and the
 * highlights.
 */
#include "guidance/tutorials/TutorialLayer.h"

#include "ui/highlight/UIHighlight.h"
#include "ui/util/Canvas.h"
#include "ui/windows/WindowFactory.h"

namespace movra::guidance {

namespace {

constexpr double BELOW_WINDOWS = ui::Canvas::WindowsZ - 1;
constexpr double ABOVE_THE_INTERFACE = ui::Canvas::PopupZ - 1;

} // namespace

void TutorialLayer::LateTick()
{
    const auto& windows = _windowFactory->ActiveWindows();
    // Only the last window of the list counts. Without any, the first test decides and back() is
    // not reached.
    setZ(windows.empty() || PointsInto(*windows.back()) ? ABOVE_THE_INTERFACE : BELOW_WINDOWS);
}

bool TutorialLayer::PointsInto(const QQuickItem& window) const
{
    const QList<ui::UIHighlight*> highlights = findChildren<ui::UIHighlight*>(Qt::FindDirectChildrenOnly);
    // A highlight on the window item itself does not count, only one on something inside it.
    return std::ranges::any_of(highlights,
                               [&](const auto* highlight) { return window.isAncestorOf(highlight->Target()); });
}

} // namespace movra::guidance
