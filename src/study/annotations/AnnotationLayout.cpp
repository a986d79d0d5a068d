/*
 * Decides on each update which annotations show and where their labels stand on the screen. Update
 * refreshes the anchors and distances, sorts the caller's vector in place from far to near, and
 * then takes the annotations in that order. A close one is placed, moved off the covers, moved
 * clear of the labels placed before it and checked against the covers again; its space then binds
 * the nearer ones that follow. Screen y grows upwards here, so a smaller y is lower.
 */
#include "study/annotations/AnnotationLayout.h"

#include "platform/world/Camera.h"
#include "platform/world/Renderer.h"
#include "platform/world/World.h"

#include <cmath>

namespace movra::study {

namespace {

constexpr int SHOW_COUNT = 5;
constexpr int ITERATIONS = 5;
constexpr double LINE_LENGTH_FACTOR = 0.14;
constexpr double LINE_WIDTH_FACTOR = 0.00098;
constexpr double PADDING_FROM_SCREEN_EDGE = 64;
constexpr double RESERVED_SPACE_FACTOR = 1.5;
constexpr double GAP_PER_ROOT_SCALE = 2.6;
constexpr double GAP_TO_COVER = 8;
constexpr float OPAQUE_ALPHA = 0.5F;
/// A hit this close before the anchor, as a share of its distance, is on a surface that the anchor lies in.
constexpr double ANCHOR_TOLERANCE = 1e-4;

double DistanceOnScreen(const Vec3& anchor, const Camera& camera)
{
    const Vec3 point = camera.WorldToScreenPoint(anchor);
    const Vec2& screen = camera.GetWorld().ScreenSize();
    // A point behind the camera can also project into the screen area, so the depth has to be
    // positive as well.
    const bool isOnScreen = point.z > 0 && point.x >= 0 && point.x <= screen.x && point.y >= 0 && point.y <= screen.y;
    return isOnScreen ? glm::distance(camera.GetNode()->Position(), anchor) : HUGE_VAL;
}

bool IsOpaque(const Node& object)
{
    const auto* renderer = object.GetComponent<Renderer>();
    if (!renderer || renderer->SharedMaterials().empty())
        return false;
    // Only the first material counts. An object without a renderer or material hides nothing.
    const MaterialPtr& material = renderer->SharedMaterials().front();
    return material && material->color.a >= OPAQUE_ALPHA;
}

/// A ray aimed at a vertex hits or misses its triangles by rounding, so reaching the anchor counts as hitting its part.
bool IsVisible(const AnnotationEntity& entity, const Camera& camera)
{
    const Vec3 eye = camera.GetNode()->Position();
    for (const RayHit& hit : camera.GetWorld().RaycastAll({eye, Normalized(entity.InitPos - eye)})) {
        // Objects that share the part's name count as the part. With the anchor 10 away, a hit
        // from 9.999 on counts as having reached it. Translucent objects are passed over, and an
        // opaque one met earlier hides the anchor.
        if (hit.node->Name() == entity.Part->Name() || hit.distance >= entity.DistanceToCamera * (1 - ANCHOR_TOLERANCE))
            return true;
        if (IsOpaque(*hit.node))
            return false;
    }
    return true;
}

/// The lower bound wins where a label is too large for the screen.
double KeepBetween(double value, double lower, double upper)
{
    // std::clamp is undefined when the lower bound exceeds the upper, which a large label can
    // cause here.
    return value < lower ? lower : std::min(value, upper);
}

ReservedSpace SpaceOf(const AnnotationEntity& entity, const Vec2& labelSize)
{
    // The leader line meets the label at its near side, and the label extends away from the
    // anchor: with Point.x at 100, LabelEnd.x at 200 and a width of 80, the centre is at 240.
    const double side = entity.LabelEnd.x > entity.Point.x ? 1 : -1;
    return {entity.LabelEnd + Vec2(side * labelSize.x / 2, 0), labelSize * RESERVED_SPACE_FACTOR};
}

} // namespace

void AnnotationLayout::Update(std::vector<AnnotationEntity>& entities, const Camera& camera, Node* modelRoot,
                              const QStringList* onlyLabels)
{
    if (modelRoot)
        FollowModel(*modelRoot, camera);

    for (AnnotationEntity& entity : entities) {
        if (entity.Part)
            entity.InitPos = entity.Part->TransformPoint(entity.VertexPos);
        entity.DistanceToCamera = entity.Part && entity.IsEnabled ? DistanceOnScreen(entity.InitPos, camera) : HUGE_VAL;
    }
    // Being stable, the sort keeps annotations at equal distance, such as all the infinite ones,
    // from swapping places between updates.
    std::ranges::stable_sort(entities, std::greater<>{}, &AnnotationEntity::DistanceToCamera);

    std::vector<ReservedSpace> taken;
    int order = 0;
    for (AnnotationEntity& entity : entities) {
        entity.OrderId = order++;
        // The nearest come last: of 12 annotations, orders 7 to 11 are close. Infinite distances
        // sort first and are excluded even when fewer than five are on screen. The signed size
        // matters, as with three annotations the bound is -2.
        const bool isClose =
            std::isfinite(entity.DistanceToCamera) && entity.OrderId >= std::ssize(entities) - SHOW_COUNT;
        // Named labels show however far away or hidden they are. Otherwise `isClose` has to be
        // tested first: its finite distance guarantees that Part is set, which IsVisible relies
        // on.
        entity.IsShown = onlyLabels
                             ? entity.IsEnabled && onlyLabels->contains(entity.LabelText)
                             : isClose && entity.DistanceToCamera >= camera.nearPlane && IsVisible(entity, camera);
        if (!isClose && !entity.IsShown)
            continue;

        const Vec2 labelSize = _labelSize(entity);
        Place(entity, camera, labelSize);
        StepAside(entity, labelSize, camera.GetWorld().ScreenSize());
        // Named labels that are not close neither avoid others nor reserve space. A close
        // annotation does both even while hidden, so the other labels stay put when it appears.
        if (!isClose)
            continue;
        MoveClear(entity, labelSize, taken);
        // Moving clear may have brought the label under a cover.
        StepAside(entity, labelSize, camera.GetWorld().ScreenSize());
        taken.push_back(SpaceOf(entity, labelSize));
    }
}

void AnnotationLayout::FollowModel(Node& modelRoot, const Camera& camera)
{
    _baseCenter = modelRoot.Position();
    if (!_isModelMeasured) {
        const Bounds bounds = EncapsulateBounds(modelRoot);
        _isModelMeasured = glm::length(bounds.Size()) > 0;
        _baseCenter = bounds.Center();
    }
    _distanceBetweenCameraAndModel = glm::distance(camera.GetNode()->Position(), modelRoot.Position());
    _rootScale = modelRoot.LocalScale().x;
}

void AnnotationLayout::Place(AnnotationEntity& entity, const Camera& camera, const Vec2& labelSize) const
{
    const Vec3 point = camera.WorldToScreenPoint(entity.InitPos);
    entity.Point = point;

    // The line points away from the model's centre. Its length grows with the camera's distance,
    // 1.4 units at a distance of 10, so it looks about equally long from near and far.
    const Vec3 outwards =
        Normalized(entity.InitPos - _baseCenter) * (_distanceBetweenCameraAndModel * LINE_LENGTH_FACTOR);
    const Vec3 end = camera.WorldToScreenPoint(entity.InitPos + outwards);
    const Vec2 room = camera.GetWorld().ScreenSize()
                      - Vec2(PADDING_FROM_SCREEN_EDGE, std::max(PADDING_FROM_SCREEN_EDGE, _controls.topInset));
    // On a 1920 by 1080 screen without insets, `room` is 1856 by 1016, so a 200 by 40 label gets x
    // from 200 to 1656 and y from 20 to 996. The full width is kept free on both sides because the
    // label may extend either way from this point.
    entity.LabelEnd = {KeepBetween(end.x, labelSize.x, room.x - labelSize.x),
                       KeepBetween(end.y, _controls.bottomInset + labelSize.y / 2, room.y - labelSize.y / 2)};

    const double worldWidth = std::abs(camera.GetNode()->Position().z - entity.InitPos.z) * LINE_WIDTH_FACTOR;
    // Projecting a second point beside the anchor turns the world width into pixels.
    const Vec3 beside = camera.WorldToScreenPoint(entity.InitPos + camera.GetNode()->Right() * worldWidth);
    entity.LineWidth = std::max(1.0, std::abs(beside.x - point.x));
}

void AnnotationLayout::MoveClear(AnnotationEntity& entity, const Vec2& labelSize,
                                 const std::vector<ReservedSpace>& taken) const
{
    const double gap = GAP_PER_ROOT_SCALE * _rootScale;
    const double start = entity.LabelEnd.y;
    // A step down can land on another label, so all are tested again. The fixed number of passes
    // ends the loop even where no free place is found.
    for (int pass = 0; pass < ITERATIONS; ++pass) {
        for (const ReservedSpace& other : taken) {
            if (const auto overlap = SpaceOf(entity, labelSize).VerticalOverlap(other))
                entity.LabelEnd.y -= *overlap + gap;
        }
    }
    if (entity.LabelEnd.y >= _controls.bottomInset + labelSize.y / 2)
        return;

    // There is no room below, so the label goes over the others.
    entity.LabelEnd.y = start;
    for (int pass = 0; pass < ITERATIONS; ++pass) {
        for (const ReservedSpace& other : taken) {
            if (const ReservedSpace own = SpaceOf(entity, labelSize); own.VerticalOverlap(other))
                entity.LabelEnd.y += other.Max().y - own.Min().y + gap;
        }
    }
}

void AnnotationLayout::StepAside(AnnotationEntity& entity, const Vec2& labelSize, const Vec2& screen) const
{
    const Vec2 drawnSize = labelSize * _controls.drawnShare;
    // A step from under a toolbar may end under the panel beside it.
    for (int pass = 0; pass < ITERATIONS; ++pass) {
        for (const ReservedSpace& cover : _controls.covers) {
            // Only the centre is taken from SpaceOf; its enlarged size would push the label away
            // from covers it does not touch.
            const ReservedSpace label(SpaceOf(entity, drawnSize).Center, drawnSize);
            if (!label.VerticalOverlap(cover))
                continue;
            // The label leaves towards the middle of the screen: if a cover on the left ends at
            // 300 and the label begins at 250, it moves 58 to the right.
            entity.LabelEnd.x += cover.Center.x < screen.x / 2 ? cover.Max().x - label.Min().x + GAP_TO_COVER
                                                               : cover.Min().x - label.Max().x - GAP_TO_COVER;
        }
    }
}

} // namespace movra::study
