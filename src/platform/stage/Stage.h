#pragma once

#include "platform/runtime/Error.h"

#include <QHash>
#include <QImage>
#include <QQuickItem>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class QQmlComponent;
class QQmlEngine;
class QQuickWindow;

namespace movra {

class Context;
class InputCapture;
class Scene;

/// The program's one window, its layers, and the maker of everything that comes from a QML template.
/// The canvas is at least 1920 by 1080 units, scaled to the window by the smaller ratio; the other axis grows.
class Stage : public QObject
{
    Q_OBJECT

public:
    static constexpr QSizeF REFERENCE_SIZE{1920, 1080};

    Stage();
    ~Stage() override;

    /// The stage that an object made from a template is on; null for any other object.
    static Stage* Of(const QObject* object);

    QQuickWindow& Window() const { return *_window; }
    QQmlEngine& Engine() const { return *_engine; }

    /// Below the canvas, in window pixels: the 3D view.
    QQuickItem* Backdrop() const { return _backdrop; }
    QQuickItem* Canvas() const { return _canvas; }
    /// In the canvas: the interface of the current scene.
    QQuickItem* SceneLayer() const { return _sceneLayer; }
    /// In the canvas, above the scene: what survives scene changes, such as windows and tooltips.
    QQuickItem* OverlayLayer() const { return _overlayLayer; }

    /// Window pixels per canvas unit.
    double CanvasScale() const { return _canvas->scale(); }

    /// Converts between an item's own coordinates and screen points: window pixels from the bottom left.
    QPointF ToScreen(const QQuickItem* item, QPointF point) const;
    QPointF FromScreen(const QQuickItem* item, QPointF screenPoint) const;

    /// Makes the template at a path below src/ ("ui/windows/MessageBox.qml") or at an absolute path, as a child of
    /// `parent`. Its behaviours get their services from `context`, and are awake and enabled on return, children before
    /// their parents. Throws when the template is faulty.
    QQuickItem* Instantiate(const QString& path, QQuickItem* parent, Context& context,
                            const QVariantMap& properties = {});
    QQuickItem* Instantiate(QQmlComponent& component, QQuickItem* parent, Context& context,
                            const QVariantMap& properties = {});

    /// Makes a template for a scene, which owns it: in the scene layer unless another parent is given.
    QQuickItem* Instantiate(const QString& path, Scene& scene, QQuickItem* parent = nullptr);

    /// The window's picture as it is now, 3D view included.
    QImage Grab() const;

signals:
    /// The window's size, and with it the canvas's size or scale, has changed.
    void Resized();
    /// The last moment to bring the picture up to date.
    void AboutToGrab() const;

private:
    QQmlComponent& Template(const QString& path);
    void Layout();

    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQuickWindow> _window;
    std::unique_ptr<InputCapture> _input;
    QHash<QString, QQmlComponent*> _templates;
    QQuickItem* _backdrop;
    QQuickItem* _canvas;
    QQuickItem* _sceneLayer;
    QQuickItem* _overlayLayer;
};

} // namespace movra
