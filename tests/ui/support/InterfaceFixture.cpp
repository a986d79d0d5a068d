/*
 * Assembles the services that interface tests run on, and puts templates or inline QML into the
 * stage's scene layer. All bindings made here precede Build, and both ways of showing end with two
 * frames, so the returned item has already been through its first updates.
 */
#include "tests/ui/support/InterfaceFixture.h"

#include "platform/runtime/Ownership.h"
#include "ui/InterfaceServices.h"

#include <QQmlComponent>
#include <QQuickWindow>

namespace movra::test {

InterfaceFixture::InterfaceFixture()
{
    stage.Window().setColor("#F4F6FA");
    context.BindInstance<Stage>(stage);
    system.BindInto(context);
    context.BindInstance<core::IDirectoryPath>(directoryPath);
    context.BindInstance<SceneManager>(sceneManager);
    context.Bind<core::SceneLoader>();
    ui::BindInterfaceServices(context);
    context.Build();
}

// The items go before the context, since they were created with it and may still use its services.
// childItems() returns a copy, so destroying items does not disturb the loop.
InterfaceFixture::~InterfaceFixture()
{
    for (QQuickItem* item : stage.SceneLayer()->childItems())
        DestroyNow(item);
    context.Dispose();
}

QQuickItem* InterfaceFixture::ShowTemplate(const QString& path)
{
    QQuickItem* const item = stage.Instantiate(path, stage.SceneLayer(), context);
    Frames(2);
    return item;
}

QQuickItem* InterfaceFixture::Show(const QString& qml)
{
    // The text is wrapped in an Item, so it may hold several siblings. The line break before the
    // closing brace keeps a trailing // comment from swallowing it.
    QQmlComponent component(&stage.Engine());
    const QString source =
        "import QtQuick; import QtQuick.Layouts; import Movra.Ui; Item { anchors.fill: parent\n" + qml + "\n}";
    component.setData(source.toUtf8(), QUrl("qrc:/Inline.qml"));
    QQuickItem* const item = stage.Instantiate(component, stage.SceneLayer(), context);
    Frames(2);
    return item;
}

} // namespace movra::test
