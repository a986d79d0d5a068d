#pragma once

#include "ui/windows/Window.h"

#include <QHash>

#include <vector>

namespace movra {
class Stage;
}

namespace movra::core {
class SceneLoader;
}

namespace movra::ui {

/// How the windows of one kind are made. Each kind declares it beside its `Create…` function.
struct WindowKind
{
    enum Rule {
        /// Every request makes a new window.
        Many,
        /// A request while one is open gives that one, with its old record.
        Single,
        /// A request while one is open closes it and makes a new one.
        CloseOlder,
    };

    /// The path of the template below src/.
    QString Template;
    Rule Instances = Single;
};

/// Makes every window, with the application's services, and knows which are open.
class WindowFactory : public QObject
{
    Q_OBJECT

public:
    WindowFactory(Stage& stage, Context& services, core::SceneLoader& sceneLoader);
    ~WindowFactory() override;

    /// Ends all windows at once, without their events, while the services they use still exist.
    void Dispose();

    /// Throws when the template is faulty or its root is no `W`.
    template <class W>
    W* Create(const WindowKind& kind,
              std::shared_ptr<typename W::Record> record = std::make_shared<typename W::Record>())
    {
        const auto fill = [&](IWindow& window) { static_cast<W&>(window).UpdateData(std::move(record)); };
        return static_cast<W*>(Open(kind, W::staticMetaObject, fill));
    }

    /// In opening order; a window leaves the list when it starts closing.
    const std::vector<IWindow*>& ActiveWindows() const { return _activeWindows; }
    /// Whether a window is on screen, also one that is still closing.
    bool IsAnyWindowShown() const;
    void CloseAllActiveWindows();
    /// The parent of all windows.
    QQuickItem* Content() const { return _content; }

signals:
    void OnWindowOpened(movra::ui::WindowBase* window);
    void OnWindowClosed(movra::ui::WindowBase* window);

private:
    IWindow* Open(const WindowKind& kind, const QMetaObject& type, const std::function<void(IWindow&)>& fill);
    IWindow* Instantiate(const QString& path, const QMetaObject& type);
    void WindowClosed(IWindow* window);

    Stage& _stage;
    Context& _services;
    core::SceneLoader& _sceneLoader;
    QPointer<QQuickItem> _content;
    std::vector<IWindow*> _activeWindows;
    QHash<QString, QPointer<IWindow>> _activeWindowInstances;
};

} // namespace movra::ui
