/*
 * Builds the window with its layers and the QML engine, and makes items from templates. The canvas
 * lies over the backdrop and is scaled as a whole, so what is inside it works in canvas units
 * whatever the window's size. Templates named by path are loaded once per path, and each item made
 * gets a context of its own that carries its services. A batch holds its behaviours back until
 * parent, properties and ownership are set.
 */
#include "platform/stage/Stage.h"

#include "platform/input/InputCapture.h"
#include "platform/json/Json.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/Ownership.h"
#include "platform/runtime/SceneManager.h"
#include "platform/stage/TemplateLifeCycle.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>

namespace movra {

namespace {

constexpr QSize FIRST_WINDOW_SIZE(1280, 720);

void PrepareProcess()
{
    static bool isPrepared = false;
    if (std::exchange(isPrepared, true))
        return;
    // The style has to be chosen before any QML that uses Qt Quick Controls is loaded.
    QQuickStyle::setStyle("Basic");
    for (const QFileInfo& font : QDir(AssetPath("fonts")).entryInfoList({"*.otf", "*.ttf"}, QDir::Files))
        QFontDatabase::addApplicationFont(font.filePath());
    QGuiApplication::setFont(QFont(QStringList{"Inter", "Noto Sans Arabic", "Noto Sans Hebrew"}));
}

/// What QML knows as `TextId`.
QJSValue LoadTextIds(QQmlEngine& engine)
{
    QJSValue ids = engine.newObject();
    QFile file(AssetPath("text-ids.json"));
    if (!file.open(QIODevice::ReadOnly))
        throw Error("Cannot read " + file.fileName());
    const Json table = ParseJson(file.readAll(), file.fileName());
    for (const auto& [name, id] : table.items())
        ids.setProperty(QString::fromStdString(name), id.get<int>());
    return ids;
}

/// "ui/windows/Box.qml" lies in the module Movra.Ui.
QUrl TemplateUrl(const QString& path)
{
    if (QDir::isAbsolutePath(path))
        return QUrl::fromLocalFile(path);
    // The example becomes "qrc:/qt/qml/Movra/Ui/windows/Box.qml".
    return QUrl("qrc:/qt/qml/Movra/" + path.left(1).toUpper() + path.mid(1));
}

QQuickItem* NewLayer(QQuickItem* parent, const char* name)
{
    auto* layer = new QQuickItem(parent);
    layer->setObjectName(name);
    // Items scale about their centre by default, which would shift the canvas away from the
    // window's corner.
    layer->setTransformOrigin(QQuickItem::TopLeft);
    return layer;
}

} // namespace

Stage::Stage()
{
    PrepareProcess();
    _engine = std::make_unique<QQmlEngine>();
    _engine->addImportPath("qrc:/qt/qml");
    // Stage::Of finds the stage through this property, so it is set before any template is made.
    _engine->setProperty("stage", QVariant::fromValue(this));
    _engine->rootContext()->setContextProperty("TextId", QVariant::fromValue(LoadTextIds(*_engine)));

    _window = std::make_unique<QQuickWindow>();
    _window->setTitle(QGuiApplication::applicationDisplayName());
    _window->resize(FIRST_WINDOW_SIZE);
    _backdrop = NewLayer(_window->contentItem(), "Backdrop");
    _canvas = NewLayer(_window->contentItem(), "Canvas");
    _sceneLayer = NewLayer(_canvas, "SceneLayer");
    _overlayLayer = NewLayer(_canvas, "OverlayLayer");
    _input = std::make_unique<InputCapture>(*_window, *_canvas);

    connect(_window.get(), &QWindow::widthChanged, this, &Stage::Layout);
    connect(_window.get(), &QWindow::heightChanged, this, &Stage::Layout);
    Layout();
}

Stage::~Stage()
{
    // The items go while the engine and the window still exist; the canvas takes the scene and
    // overlay layers with it.
    DestroyNow(_canvas);
    DestroyNow(_backdrop);
}

Stage* Stage::Of(const QObject* object)
{
    const QQmlEngine* engine = qmlEngine(object);
    return engine ? engine->property("stage").value<Stage*>() : nullptr;
}

void Stage::Layout()
{
    // At least 1 by 1, so that the scale is never 0 and can be divided by. A window of 1600 by 720
    // gives a scale of 2/3 and a canvas of 2400 by 1080.
    const QSizeF size = QSizeF(_window->size()).expandedTo({1, 1});
    const double scale = std::min(size.width() / REFERENCE_SIZE.width(), size.height() / REFERENCE_SIZE.height());
    _backdrop->setSize(size);
    _canvas->setScale(scale);
    for (QQuickItem* item : {_canvas, _sceneLayer, _overlayLayer})
        item->setSize(size / scale);
    emit Resized();
}

QPointF Stage::ToScreen(const QQuickItem* item, QPointF point) const
{
    const QPointF inWindow = item->mapToScene(point);
    return {inWindow.x(), _window->height() - inWindow.y()};
}

QPointF Stage::FromScreen(const QQuickItem* item, QPointF screenPoint) const
{
    return item->mapFromScene({screenPoint.x(), _window->height() - screenPoint.y()});
}

QQmlComponent& Stage::Template(const QString& path)
{
    // A new path starts as null in the table; the engine, as parent, frees the component.
    QQmlComponent*& component = _templates[path];
    if (!component)
        component = new QQmlComponent(_engine.get(), TemplateUrl(path), _engine.get());
    return *component;
}

QQuickItem* Stage::Instantiate(const QString& path, QQuickItem* parent, Context& context, const QVariantMap& properties)
{
    return Instantiate(Template(path), parent, context, properties);
}

QQuickItem* Stage::Instantiate(QQmlComponent& component, QQuickItem* parent, Context& context,
                               const QVariantMap& properties)
{
    // An inline component keeps sight of the names around its declaration.
    QQmlContext* const outer = component.creationContext() ? component.creationContext() : _engine->rootContext();
    auto scope = std::make_unique<QQmlContext>(outer);
    TemplateLifeCycle::SetServices(*scope, context);

    const TemplateLifeCycle::Batch batch;
    QObject* const object = component.isReady() ? component.beginCreate(scope.get()) : nullptr;
    if (!object)
        throw Error("Cannot make " + component.url().toString() + ": " + component.errorString());

    auto* const item = qobject_cast<QQuickItem*>(object);
    // completeCreate runs componentComplete, where behaviours look for their item and its
    // visibility, so the parents are set before it.
    if (item) {
        item->setParent(parent);
        item->setParentItem(parent);
    }
    component.setInitialProperties(object, properties);
    component.completeCreate();
    // Keeps the JavaScript garbage collector from deleting the object; the context then becomes
    // its child and goes with it.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    scope.release()->setParent(object);
    if (!item) {
        // Deleted while the batch is open, so its behaviours never begin.
        delete object;
        throw Error("The root of " + component.url().toString() + " is no item");
    }
    return item;
}

QQuickItem* Stage::Instantiate(const QString& path, Scene& scene, QQuickItem* parent)
{
    QQuickItem* const item = Instantiate(path, parent ? parent : _sceneLayer, scene.Services());
    // Only ownership moves to the scene; the visual parent stays.
    item->setParent(&scene);
    return item;
}

QImage Stage::Grab() const
{
    emit AboutToGrab();
    return _window->grabWindow();
}

} // namespace movra
