#pragma once

#include <QVariantMap>

#include <map>
#include <memory>

class QQmlComponent;
class QQmlEngine;
class QQuick3DObject;
class QQuickItem;

namespace movra {

using DrawObject = std::unique_ptr<QQuick3DObject>;

/// The Qt Quick 3D scene of a view. Qt offers its 3D types to QML only, so they are made from this folder's templates.
/// Its end waits for the frame that the render thread may be drawing.
class DrawScene
{
public:
    DrawScene(QQmlEngine& engine, QQuickItem& parent);
    ~DrawScene();

    /// The root of WorldViewport.qml.
    QQuickItem& Viewport() const { return *_viewport; }

    /// The texture that holds the studio light, for every lit material.
    QQuick3DObject& Studio() const { return *_studio; }

    /// An object that the viewport offers as a property.
    QObject& Part(const char* name) const;

    /// Places the object in the scene, below `parent` if one is given.
    DrawObject Create(const QString& templateName, const QVariantMap& properties = {},
                      QQuick3DObject* parent = nullptr);

private:
    QObject* Instantiate(const QString& templateName, const QVariantMap& properties);

    QQmlEngine& _engine;
    std::map<QString, std::unique_ptr<QQmlComponent>> _templates;
    std::unique_ptr<QQuickItem> _viewport;
    DrawObject _studio;
};

} // namespace movra
