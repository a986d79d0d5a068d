#pragma once

#include "platform/runtime/Task.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>

namespace movra {
class Stage;
}

namespace movra::ui {

/// Photographs the window, 3D view included, without chosen items.
class ScreenCapturer
{
public:
    explicit ScreenCapturer(Stage& stage) : _stage(stage) {}

    /// Takes the picture at the end of this frame. The items are hidden for that picture only, so nothing flickers.
    Task<QImage> Capture(QList<QPointer<QQuickItem>> ignoredObjects);

private:
    Stage& _stage;
};

} // namespace movra::ui
