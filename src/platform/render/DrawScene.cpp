#include "platform/render/DrawScene.h"

#include "platform/runtime/Error.h"

#include <QQmlComponent>
#include <QQuick3DObject>
#include <QQuickItem>

namespace movra {

DrawScene::DrawScene(QQmlEngine& engine, QQuickItem& parent)
    : _engine(engine),
      _viewport(qobject_cast<QQuickItem*>(Instantiate("WorldViewport", {{"parent", QVariant::fromValue(&parent)}}))),
      _studio(Create("DrawnTexture"))
{}

DrawScene::~DrawScene() = default;

QObject& DrawScene::Part(const char* name) const
{
    return *_viewport->property(name).value<QObject*>();
}

DrawObject DrawScene::Create(const QString& templateName, const QVariantMap& properties, QQuick3DObject* parent)
{
    DrawObject object(qobject_cast<QQuick3DObject*>(Instantiate(templateName, properties)));
    object->setParentItem(parent ? parent : qobject_cast<QQuick3DObject*>(&Part("content")));

    // Qt 6.4 lets a material watch its textures beyond its own end, and crashes when they go. Ours outlive their users.
    for (const QVariant& value : properties) {
        const QObject* given = value.value<QObject*>();
        if (given && given->inherits("QQuick3DTexture"))
            QObject::disconnect(given, &QObject::destroyed, nullptr, nullptr);
    }
    return object;
}

QObject* DrawScene::Instantiate(const QString& templateName, const QVariantMap& properties)
{
    auto& component = _templates[templateName];
    if (!component)
        component = std::make_unique<QQmlComponent>(&_engine,
                                                    QUrl("qrc:/qt/qml/Movra/Platform/render/" + templateName + ".qml"));
    QObject* object = component->createWithInitialProperties(properties);
    if (!object)
        throw Error("Cannot create " + templateName + ": " + component->errorString());
    return object;
}

} // namespace movra
