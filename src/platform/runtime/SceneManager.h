#pragma once

#include "platform/runtime/Context.h"
#include "platform/runtime/Task.h"

#include <QHash>
#include <QPointer>

namespace movra {

/// A loaded scene: its services, and the QObject parent of its interface and its nodes.
class Scene : public QObject
{
    Q_OBJECT

public:
    Scene(const QString& name, Context& parentServices);
    ~Scene() override;

    QString Name() const { return objectName(); }
    /// Also answers `Scene` with this scene.
    Context& Services() { return _services; }

private:
    Context _services;
};

/// Loads and unloads scenes. When scenes go, first their services are disposed, then all their tasks, tweens and
/// behaviours end, then their objects are deleted, and last their services.
class SceneManager : public QObject
{
    Q_OBJECT

public:
    /// Binds the scene's services and makes its objects; the context is started afterwards.
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Context& processServices);
    ~SceneManager() override;

    void Register(const QString& name, Builder builder);

    /// Replaces every scene that is not kept, at the start of the next frame. Of several requests the last one counts.
    /// Throws for an unknown name.
    void Load(const QString& name);
    /// `Load`, ending when the load is done.
    Task<> LoadAsync(QString name);
    /// `Load` that replaces the kept scenes too, and that no later `Load` overrides.
    void Restart(const QString& name);

    /// Adds an empty scene at once.
    Scene& AddScene(const QString& name);
    /// Removes one scene at the end of the frame.
    void Unload(Scene& scene);
    void UnloadAll();

    /// Lets a scene survive loads; its context becomes the parent of every later scene's.
    void Keep(Scene& scene);

    /// The scene that new objects belong to: the one loaded last, unless set. Null before the first load.
    Scene* Active() const;
    void SetActive(Scene& scene);
    QString ActiveName() const { return Active() ? Active()->Name() : QString(); }
    Scene* Find(const QString& name) const;

signals:
    void SceneLoaded(const QString& name);
    void SceneUnloaded(const QString& name);
    void ActiveSceneChanged();

private:
    struct Request
    {
        QString name;
        bool isRestart = false;
        Promise<> done;
    };

    void CarryOutRequest();
    void Remove(const std::function<bool(const Scene*)>& isLeaving);

    Context& _processServices;
    QHash<QString, Builder> _builders;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::optional<Request> _request;
    QPointer<Scene> _kept;
    QPointer<Scene> _active;
};

} // namespace movra
