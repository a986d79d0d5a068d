/*
 * Builds and tears down scenes. Load and Restart only note a request, which CarryOutRequest
 * fulfils when the next frame begins: it removes the leaving scenes, adds the new one, makes it
 * active, runs its builder and starts its services. Unloading goes through Remove, which takes the
 * leaving scenes through each stage together; the Scene destructor keeps the same order for a
 * single scene.
 */
#include "platform/runtime/SceneManager.h"

#include "platform/runtime/Async.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Ownership.h"

namespace movra {

namespace {

void DeleteObjects(Scene& scene)
{
    // The list is read afresh each time, since deleting one object may remove others from it.
    while (!scene.children().isEmpty())
        DestroyNow(scene.children().last());
}

} // namespace

Scene::Scene(const QString& name, Context& parentServices) : _services(&parentServices)
{
    setObjectName(name);
    _services.BindInstance(*this);
}

Scene::~Scene()
{
    // The objects refer to the services, which as a member would otherwise go before them.
    _services.Dispose();
    _services.StopWork();
    EndTree(this);
    DeleteObjects(*this);
}

SceneManager::SceneManager(Context& processServices) : _processServices(processServices)
{
    connect(&FrameLoop::Instance(), &FrameLoop::FrameBegan, this, &SceneManager::CarryOutRequest);
}

SceneManager::~SceneManager()
{
    UnloadAll();
}

void SceneManager::Register(const QString& name, Builder builder)
{
    _builders.insert(name, std::move(builder));
}

void SceneManager::Load(const QString& name)
{
    if (!_builders.contains(name))
        throw Error("There is no scene named " + name);
    // An open request is reused, so everyone waiting in LoadAsync ends with the one load: after A
    // and then B, only B is loaded and both waits end.
    if (!_request)
        _request = Request();
    if (!_request->isRestart)
        _request->name = name;
}

Task<> SceneManager::LoadAsync(QString name)
{
    Load(name);
    co_await _request->done.Wait();
}

void SceneManager::Restart(const QString& name)
{
    Load(name);
    _request->name = name;
    _request->isRestart = true;
}

Scene& SceneManager::AddScene(const QString& name)
{
    return *_scenes.emplace_back(std::make_unique<Scene>(name, _kept ? _kept->Services() : _processServices));
}

void SceneManager::Unload(Scene& scene)
{
    // Parameters, not captures: the coroutine frame outlives the lambda object. The scene owns the
    // task, so it cannot wake after the scene is gone.
    const auto unload = [](SceneManager* manager, Scene* leaving) -> Task<> {
        co_await EndOfFrame();
        manager->Remove([leaving](const Scene* other) { return other == leaving; });
    };
    Spawn(&scene, unload(this, &scene));
}

void SceneManager::UnloadAll()
{
    Remove([](const Scene*) { return true; });
}

void SceneManager::Keep(Scene& scene)
{
    _kept = &scene;
}

Scene* SceneManager::Active() const
{
    if (_active)
        return _active;
    return _scenes.empty() ? nullptr : _scenes.back().get();
}

void SceneManager::SetActive(Scene& scene)
{
    _active = &scene;
    emit ActiveSceneChanged();
}

Scene* SceneManager::Find(const QString& name) const
{
    const auto found = std::ranges::find(_scenes, name, &Scene::Name);
    return found == _scenes.end() ? nullptr : found->get();
}

void SceneManager::CarryOutRequest()
{
    if (!_request)
        return;
    // Taken out first, so that a request made while this one is carried out waits for the next
    // frame.
    const Request request = *std::exchange(_request, std::nullopt);
    Remove([&](const Scene* scene) { return request.isRestart || scene != _kept; });
    try {
        Scene& scene = AddScene(request.name);
        // Active before it is built, so that the objects the builder makes belong to it.
        SetActive(scene);
        _builders.value(request.name)(scene);
        scene.Services().Start();
    } catch (...) {
        LogUnhandled(std::current_exception());
        request.done.Reject(std::current_exception());
        return;
    }
    emit SceneLoaded(request.name);
    request.done.Resolve();
}

void SceneManager::Remove(const std::function<bool(const Scene*)>& isLeaving)
{
    // Newest first, as a later scene's context may have that of an earlier, kept scene as its
    // parent.
    std::vector<Scene*> leaving;
    for (auto scene = _scenes.rbegin(); scene != _scenes.rend(); ++scene) {
        if (isLeaving(scene->get()))
            leaving.push_back(scene->get());
    }

    // Each step is taken for all of them before the next: one scene's services work on another's objects.
    for (Scene* scene : leaving)
        scene->Services().Dispose();
    for (Scene* scene : leaving) {
        scene->Services().StopWork();
        EndTree(scene);
    }
    for (Scene* scene : leaving)
        DeleteObjects(*scene);

    const Scene* const wasActive = _active;
    for (Scene* scene : leaving) {
        const QString name = scene->Name();
        const auto place = std::ranges::find(_scenes, scene, &std::unique_ptr<Scene>::get);
        // Out of the list before it is deleted, so that nothing run by its destructor finds it
        // there.
        std::unique_ptr<Scene> removed = std::move(*place);
        _scenes.erase(place);
        removed.reset();
        emit SceneUnloaded(name);
    }
    // The pointer clears itself when its scene is deleted, so a difference here means that the
    // active scene went.
    if (_active != wasActive)
        emit ActiveSceneChanged();
}

} // namespace movra
