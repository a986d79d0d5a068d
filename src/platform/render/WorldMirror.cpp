#include "platform/render/WorldMirror.h"

#include "platform/render/DrawSpace.h"
#include "platform/world/Camera.h"
#include "platform/world/LineRenderer.h"
#include "platform/world/Outline.h"
#include "platform/world/World.h"

#include <QQuickItem>

#include <glm/common.hpp>

namespace movra {

namespace {

constexpr double OUT_OF_RANGE = 1e9;
constexpr std::chrono::milliseconds INTAKE_PER_FRAME(30);

/// The part of the window, y down, that a box can cover.
QRectF ScreenArea(const Bounds& bounds, const Camera& camera)
{
    const Vec2 screen = camera.GetWorld().ScreenSize();
    Vec2 min = screen;
    Vec2 max(0);
    for (const Vec3& corner : bounds.Corners()) {
        const Vec3 point = camera.WorldToScreenPoint(corner);
        if (point.z < camera.nearPlane)
            return {0, 0, screen.x, screen.y};
        min = glm::min(min, Vec2(point));
        max = glm::max(max, Vec2(point));
    }
    return QRectF(QPointF(min.x, screen.y - max.y), QPointF(max.x, screen.y - min.y));
}

/// The nearest and the farthest depth of a box along a view.
std::pair<double, double> DepthSpan(const Bounds& bounds, const Vec3& eye, const Vec3& forward)
{
    const double depth = glm::dot(bounds.Center() - eye, forward);
    const double reach = glm::dot(bounds.Extents(), glm::abs(forward));
    return {depth - reach, depth + reach};
}

} // namespace

WorldMirror::WorldMirror(World& world, QQmlEngine& engine, QQuickItem& parent)
    : _world(world), _scene(engine, parent), _resources{_scene}, _lighting(_scene)
{
    connect(&world, &World::RendererChanged, this, [this](Renderer* renderer) { _changed.insert(renderer); });
    connect(&world, &World::RenderersMoved, this, [this](const std::vector<Renderer*>& renderers) {
        _moved.insert(_moved.end(), renderers.begin(), renderers.end());
        // A node is heard of again each time that its placement has been read, so between syncs the list keeps each
        // renderer with a mirror once.
        if (_moved.size() > 2 * size_t(_mirrors.size()) + 64) {
            std::erase_if(_moved, [this](Renderer* moved) { return !_mirrors.contains(moved); });
            std::ranges::sort(_moved);
            _moved.erase(std::ranges::unique(_moved).begin(), _moved.end());
        }
    });
    connect(&world, &World::RendererRemoved, this, &WorldMirror::Forget);
    for (Renderer* renderer : world.FindComponents<Renderer>())
        _changed.insert(renderer);
}

void WorldMirror::Forget(Renderer* renderer)
{
    _mirrors.remove(renderer);
    _changed.remove(renderer);
    _skinned.erase(renderer);
    _outlined.erase(renderer);
}

void WorldMirror::Sync(bool isCovered)
{
    _world.SendMoves();
    const Camera* camera = _world.MainCamera();
    Viewport().setVisible(camera != nullptr);
    _hasBacklog = !camera;
    if (!camera)
        return;

    SyncRenderers(isCovered ? QDeadlineTimer(INTAKE_PER_FRAME) : QDeadlineTimer(QDeadlineTimer::Forever), *camera);
    SyncMaterials();
    SyncCamera(*camera, isCovered);
    SyncOutlines(*camera);
    _lighting.Sync(_world, *camera);

    QObject& lines = _scene.Part("lines");
    const bool hasLines = _lines.Sync(_world.Live<LineRenderer>());
    lines.setProperty("visible", hasLines);
    if (hasLines)
        lines.setProperty("geometry", QVariant::fromValue<QQuick3DGeometry*>(&_lines));
}

void WorldMirror::SyncRenderers(QDeadlineTimer deadline, const Camera& camera)
{
    // A skin bends when other nodes move, which its own node does not hear of.
    for (Renderer* renderer : _skinned)
        _changed.insert(renderer);
    const auto changed = std::exchange(_changed, {});
    for (Renderer* renderer : changed) {
        const auto found = _mirrors.constFind(renderer);
        RendererMirror* mirror = found == _mirrors.cend() ? nullptr : found->get();
        if (!mirror) {
            if (!renderer->IsLive())
                continue;
            if (deadline.hasExpired()) {
                _changed.insert(renderer);
                _hasBacklog = true;
                continue;
            }
            mirror = _mirrors.insert(renderer, std::make_shared<RendererMirror>(_resources))->get();
            if (qobject_cast<SkinnedMeshRenderer*>(renderer))
                _skinned.insert(renderer);
        }
        mirror->Sync(*renderer);
        // Clip planes that still take in a moved renderer are kept: going over every renderer again in each frame
        // in which some move would cost more than moving them.
        _depthRangeStale = _depthRangeStale || !FitsDepthRange(*mirror, camera);
    }
    SyncMoved(camera);
}

void WorldMirror::SyncMoved(const Camera& camera)
{
    // One that has no mirror yet is sent whole when it is taken in, and one that has ended has none.
    _moving.clear();
    for (Renderer* renderer : _moved) {
        const auto found = _mirrors.constFind(renderer);
        if (found != _mirrors.cend())
            _moving.emplace_back(renderer, found->get());
    }
    _moved.clear();
    // Little of a moving part is still in the processor's caches after a drawn frame. Asked for some parts ahead,
    // mirrors and models arrive from memory side by side instead of one after the other.
    constexpr size_t AHEAD = 4;
    const size_t count = _moving.size();
    for (size_t i = 0; i < std::min(2 * AHEAD, count); ++i)
        _moving[i].second->Prefetch();
    for (size_t i = 0; i < std::min(AHEAD, count); ++i)
        _moving[i].second->PrefetchModel();
    for (size_t i = 0; i < count; ++i) {
        if (i + 2 * AHEAD < count)
            _moving[i + 2 * AHEAD].second->Prefetch();
        if (i + AHEAD < count)
            _moving[i + AHEAD].second->PrefetchModel();
        RendererMirror& mirror = *_moving[i].second;
        mirror.Move(*_moving[i].first);
        _depthRangeStale = _depthRangeStale || !FitsDepthRange(mirror, camera);
    }
}

bool WorldMirror::FitsDepthRange(const RendererMirror& mirror, const Camera& camera) const
{
    if (!mirror.IsShown())
        return true;
    const Node& node = *camera.GetNode();
    const auto [nearest, farthest] = DepthSpan(mirror.WorldBounds(), node.Position(), node.Forward());
    return _depthRange && nearest >= _depthRange->first && farthest <= _depthRange->second;
}

void WorldMirror::SyncMaterials()
{
    bool replaced = false;
    _resources.materials.ForEach([&](MaterialMirror& material) { replaced |= material.Sync(); });
    if (!replaced)
        return;
    for (const auto& mirror : std::as_const(_mirrors))
        mirror->SendMaterials();
}

void WorldMirror::SyncCamera(const Camera& camera, bool isCovered)
{
    const Node& node = *camera.GetNode();
    QObject& drawn = _scene.Part("camera");
    drawn.setProperty("fieldOfView", camera.fieldOfView);
    Viewport().setProperty("cameraAntialiasing", camera.antialiasing);
    if (std::exchange(_cameraPlacement, node.LocalToWorld()) != node.LocalToWorld()) {
        drawn.setProperty("position", ToDrawSpace(node.Position()));
        drawn.setProperty("rotation", ToDrawSpace(node.Rotation()));
        _depthRangeStale = true;
    }
    // With all models out of range, Qt uploads their meshes as they come but spends no time on drawing them.
    drawn.setProperty("frustumCullingEnabled", isCovered);
    if (isCovered) {
        drawn.setProperty("clipNear", OUT_OF_RANGE);
        drawn.setProperty("clipFar", 2 * OUT_OF_RANGE);
        _depthRangeStale = true;
    } else if (std::exchange(_depthRangeStale, false)) {
        SyncDepthRange(camera);
    }
}

void WorldMirror::SyncDepthRange(const Camera& camera)
{
    const Vec3 eye = camera.GetNode()->Position();
    const Vec3 forward = camera.GetNode()->Forward();
    std::optional<double> nearest;
    double farthest = 0;
    for (const auto& mirror : std::as_const(_mirrors)) {
        if (!mirror->IsShown())
            continue;
        const auto [from, to] = DepthSpan(mirror->WorldBounds(), eye, forward);
        nearest = std::min(nearest.value_or(INFINITY), from);
        farthest = std::max(farthest, to);
    }
    // The depth buffer spends its precision next to the near plane: moved up to the model, close surfaces stop
    // flickering.
    const double clipNear = std::max(camera.nearPlane, nearest.value_or(0) / 8);
    const double clipFar = std::max(camera.farPlane, farthest * 2);
    QObject& drawn = _scene.Part("camera");
    drawn.setProperty("clipNear", clipNear);
    drawn.setProperty("clipFar", clipFar);
    _depthRange = nearest ? std::optional(std::pair(clipNear, clipFar)) : std::nullopt;
}

void WorldMirror::SyncOutlines(const Camera& camera)
{
    std::unordered_set<Renderer*> outlined;
    std::optional<Bounds> bounds;
    const auto outlines = _world.Live<Outline>();
    for (const Outline* outline : outlines) {
        for (Renderer* renderer : outline->renderers) {
            RendererMirror* mirror = _mirrors.value(renderer).get();
            if (!mirror || !mirror->IsShown())
                continue;
            mirror->SetOutlined(true);
            outlined.insert(renderer);
            bounds = bounds.value_or(mirror->WorldBounds());
            bounds->Encapsulate(mirror->WorldBounds());
        }
    }
    for (Renderer* renderer : std::exchange(_outlined, std::move(outlined))) {
        if (!_outlined.contains(renderer))
            _mirrors.value(renderer)->SetOutlined(false);
    }

    Viewport().setProperty("outlined", bounds.has_value());
    if (bounds) {
        Viewport().setProperty("outlinedArea", ScreenArea(*bounds, camera));
        Viewport().setProperty("frontColor", outlines.back()->frontColor);
        Viewport().setProperty("backColor", outlines.back()->backColor);
    }
}

} // namespace movra
