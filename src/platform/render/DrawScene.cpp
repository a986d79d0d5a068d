#include "platform/render/DrawScene.h"

#include "platform/runtime/Error.h"

#include <QQmlComponent>
#include <QQuick3DObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRunnable>
#include <QSemaphore>

namespace movra {

namespace {

constexpr int LONGEST_FRAME_MS = 10'000;

/// Returns once the window's render thread, where it has one, has finished the frame that it may be drawing.
void AwaitFrameInFlight(QQuickWindow& window)
{
    // A job for no stage runs between two frames, or at once without a render thread; it is deleted in any case.
    class Signal final : public QRunnable
    {
    public:
        explicit Signal(std::shared_ptr<QSemaphore> done) : _done(std::move(done)) {}
        ~Signal() override { _done->release(); }
        void run() override {}

    private:
        std::shared_ptr<QSemaphore> _done;
    };

    const auto done = std::make_shared<QSemaphore>();
    window.scheduleRenderJob(new Signal(done), QQuickWindow::NoStage);
    if (!done->tryAcquire(1, LONGEST_FRAME_MS))
        qWarning("The render thread did not finish its frame before the 3D view was destroyed");
}

} // namespace

DrawScene::DrawScene(QQmlEngine& engine, QQuickItem& parent)
    : _engine(engine),
      _viewport(qobject_cast<QQuickItem*>(Instantiate("WorldViewport", {{"parent", QVariant::fromValue(&parent)}}))),
      _studio(Create("DrawnTexture"))
{}

DrawScene::~DrawScene()
{
    // As each frame ends, the render thread frees what the view has let go of, without a lock, and the view frees the
    // same objects when it goes. The view only stops that itself while it is in a window, and it leaves the window
    // before its end, with the viewport. So it hears of no frame from here on, not even one that the render thread
    // starts of itself, and the one being drawn may finish.
    if (QQuickWindow* window = _viewport->window()) {
        QObject::disconnect(window, &QQuickWindow::afterFrameEnd, &Part("view3D"), nullptr);
        AwaitFrameInFlight(*window);
    }
}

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
