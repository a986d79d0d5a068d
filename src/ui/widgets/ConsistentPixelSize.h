#pragma once

#include "platform/stage/Component.h"

namespace movra::ui {

/// Keeps the `width` or `height` of its item at a number of screen pixels, whatever the canvas scale.
class ConsistentPixelSize : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool height MEMBER _height)
    Q_PROPERTY(int pixelsHeight MEMBER _pixelsHeight)
    Q_PROPERTY(bool width MEMBER _width)
    Q_PROPERTY(int pixelsWidth MEMBER _pixelsWidth)

protected:
    void Start() override;

private:
    void Resize();

    bool _height = false;
    int _pixelsHeight = 1;
    bool _width = false;
    int _pixelsWidth = 1;
};

} // namespace movra::ui
