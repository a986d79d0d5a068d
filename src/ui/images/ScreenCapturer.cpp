/*
 * Waits for the end of the frame, makes the listed items transparent, grabs the stage and gives
 * each item its opacity back.
 */
#include "ui/images/ScreenCapturer.h"

#include "platform/runtime/Async.h"
#include "platform/stage/Stage.h"

namespace movra::ui {

Task<QImage> ScreenCapturer::Capture(QList<QPointer<QQuickItem>> ignoredObjects)
{
    co_await EndOfFrame();
    QHash<QQuickItem*, double> preCaptureSave;
    for (const auto& item : std::as_const(ignoredObjects)) {
        // A repeated item must be skipped: its second visit would save opacity 0 and leave it
        // invisible.
        if (item && !preCaptureSave.contains(item)) {
            preCaptureSave.insert(item, item->opacity());
            item->setOpacity(0);
        }
    }
    const QImage picture = _stage.Grab().convertToFormat(QImage::Format_ARGB32);
    for (const auto& [item, opacity] : preCaptureSave.asKeyValueRange())
        item->setOpacity(opacity);
    co_return picture;
}

} // namespace movra::ui
