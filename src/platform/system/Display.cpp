/*
 * Reports the sizes of the window and its screen in pixels and applies a chosen resolution. Qt
 * measures in device-independent units, so sizes are multiplied by the pixel ratio on the way out
 * and divided by it before a resize. In a window the resolution is the window's size; in full
 * screen the window stays as it is and the choice lowers the effective render scale instead.
 */
#include "platform/system/Display.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QScreen>
#include <QWindow>

namespace movra {

Display::Display(QWindow& window) : _window(window)
{
    // Resolution and EffectiveRenderScale depend on full screen, so a change of window state
    // changes them too.
    connect(&window, &QWindow::windowStateChanged, this, &IDisplay::Changed);
    // Also before the settings choose a size, a window that runs off a small screen hides its controls.
    window.resize(window.size().boundedTo(AvailableSize() / window.devicePixelRatio()));
}

QSize Display::NativeSize() const
{
    return _window.screen()->size() * _window.screen()->devicePixelRatio();
}

QSize Display::AvailableSize() const
{
    const QMargins frame = _window.frameMargins();
    const QSize free = _window.screen()->availableSize().shrunkBy(frame);
    return free * _window.screen()->devicePixelRatio();
}

QSize Display::Resolution() const
{
    // A default QSize is invalid, so until a resolution is chosen full screen reports the window's
    // own size.
    if (IsFullScreen() && _chosenResolution.isValid())
        return _chosenResolution;
    return _window.size() * _window.devicePixelRatio();
}

void Display::SetResolution(QSize size)
{
    // Kept in a window as well, so that it applies once the window goes to full screen.
    _chosenResolution = size;
    if (!IsFullScreen())
        _window.resize(size / _window.devicePixelRatio());
    emit Changed();
}

bool Display::HasFocus() const
{
    return _window.isActive();
}

GraphicsInfo Display::Graphics() const
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    // The functions and extensions can be queried only while a context is current. On failure the
    // defaults of GraphicsInfo stand.
    if (!context.create() || !context.makeCurrent(&surface))
        return {};
    const GraphicsInfo graphics{
        .deviceName = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)),
        .supportsComputeShaders = context.hasExtension("GL_ARB_compute_shader"),
        .supportsRandomWriteTargets = context.hasExtension("GL_ARB_shader_image_load_store"),
        .copyTextureSupport = context.hasExtension("GL_ARB_copy_image") ? "Basic, DifferentTypes" : "Basic",
    };
    context.doneCurrent();
    return graphics;
}

double Display::EffectiveRenderScale() const
{
    if (!IsFullScreen())
        return RenderScale();
    // Choosing 1280x720 on a 1920x1080 screen at render scale 0.5 gives 0.5 * 720 / 1080, about
    // 0.33. The limit of 1.0 keeps a larger choice from raising the scale.
    return RenderScale() * std::min(1.0, double(Resolution().height()) / NativeSize().height());
}

bool Display::IsFullScreen() const
{
    return _window.windowState() == Qt::WindowFullScreen;
}

} // namespace movra
