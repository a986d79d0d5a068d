/*
 * Makes windows from templates and keeps two records of them: the list of open windows and the
 * latest instance per template. Open applies the instance rule, instantiates and checks the
 * template, connects the signals, fills in the record and then announces the window. Closing runs
 * back through OnClose into WindowClosed, which clears both records.
 */
#include "ui/windows/WindowFactory.h"

#include "core/scenes/SceneLoader.h"
#include "platform/runtime/Ownership.h"
#include "platform/stage/Stage.h"
#include "ui/util/Canvas.h"

namespace movra::ui {

WindowFactory::WindowFactory(Stage& stage, Context& services, core::SceneLoader& sceneLoader)
    : _stage(stage), _services(services), _sceneLoader(sceneLoader), _content(new QQuickItem(stage.OverlayLayer()))
{
    _content->setObjectName("Windows");
    _content->setZ(Canvas::WindowsZ);
    Canvas::Fill(*_content, *stage.OverlayLayer());
}

WindowFactory::~WindowFactory()
{
    Dispose();
}

void WindowFactory::Dispose()
{
    _activeWindows.clear();
    DestroyNow(_content);
}

IWindow* WindowFactory::Open(const WindowKind& kind, const QMetaObject& type, const std::function<void(IWindow&)>& fill)
{
    if (const auto live = _activeWindowInstances.value(kind.Template); live && kind.Instances != WindowKind::Many) {
        if (kind.Instances == WindowKind::Single)
            return live;
        live->Close();
    }

    IWindow* const window = Instantiate(kind.Template, type);
    // Connected before the window is filled, so that the factory hears of a closing before anybody else.
    connect(window, &IWindow::OnClose, this, [this, window] { WindowClosed(window); });
    // Covers a window destroyed without Close, which would otherwise leave a dangling pointer in
    // the list.
    connect(window, &QObject::destroyed, this, [this, window] { std::erase(_activeWindows, window); });
    connect(&_sceneLoader, &core::SceneLoader::OnSceneStartLoad, window, &IWindow::SceneStartLoading);
    try {
        fill(*window);
    } catch (...) {
        Destroy(window);
        throw;
    }
    // Filling may already have closed the window. WindowClosed has run by then, so listing it now
    // would show a closing window as active.
    if (window->IsClosing())
        return window;

    _activeWindows.push_back(window);
    emit OnWindowOpened(window);
    // A listener of OnWindowOpened may close the window as well. Recording it after that would
    // hand a closing window to the next Single request.
    if (!window->IsClosing())
        _activeWindowInstances[kind.Template] = window;
    return window;
}

IWindow* WindowFactory::Instantiate(const QString& path, const QMetaObject& type)
{
    if (!_content)
        throw Error("No window can be opened while the application is ending: " + path);
    QQuickItem* const item = _stage.Instantiate(path, _content, _services);
    if (!type.cast(item)) {
        DestroyNow(item);
        throw Error(QString("The root of %1 is no %2").arg(path, type.className()));
    }
    auto* const window = static_cast<IWindow*>(item);
    // The blocker takes its name from the window, so this comes before Open. A class
    // "movra::ui::Foo" gives the name "Foo".
    if (window->objectName().isEmpty())
        window->setObjectName(QString(type.className()).section("::", -1));
    window->Open(*_content);
    return window;
}

void WindowFactory::WindowClosed(IWindow* window)
{
    std::erase(_activeWindows, window);
    emit OnWindowClosed(window);
    _activeWindowInstances.removeIf([window](const auto& entry) { return entry.value() == window; });
}

bool WindowFactory::IsAnyWindowShown() const
{
    return _content && std::ranges::any_of(_content->childItems(), [](const QQuickItem* item) {
               return qobject_cast<const IWindow*>(item) != nullptr;
           });
}

void WindowFactory::CloseAllActiveWindows()
{
    // Iterates over a copy, because Close leads to WindowClosed, which erases from the list during
    // the loop.
    for (IWindow* window : std::vector(_activeWindows))
        window->Close();
}

} // namespace movra::ui
