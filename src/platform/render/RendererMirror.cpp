/*
 * Carries one renderer's mesh, materials and world placement over to a Qt Quick 3D model. Sync is
 * the full path: it splits the world matrix, then brings geometry, materials and placement up to
 * date, or hides the model if something it needs is absent. Move is the short path for a change of
 * placement and falls back to Sync when the geometry may have to change too. Shear and mirroring
 * do not fit into position, rotation and scale, so they are baked into a mesh of the mirror's own,
 * while plain meshes that do not bend share pooled geometry.
 */
#include "platform/render/RendererMirror.h"

#include "platform/render/DrawSpace.h"
#include "platform/world/Node.h"
#include "platform/world/Renderer.h"

#include <QMetaProperty>
#include <QQmlListReference>

#include <glm/gtc/quaternion.hpp>

namespace movra {

namespace {

constexpr double DISTORTION_TOLERANCE = 1e-4;

bool SameDistortion(const std::optional<Mat4>& a, const std::optional<Mat4>& b)
{
    return a && b ? AlmostEqual(*a, *b, DISTORTION_TOLERANCE) : !a && !b;
}

/// From Qt's own class, which unlike the types that QML derives from it outlives the engine.
QMetaProperty NodeProperty(const QObject& node, const char* name)
{
    const QMetaObject* type = node.metaObject();
    const int index = type->indexOfProperty(name);
    while (type->propertyOffset() > index)
        type = type->superClass();
    return type->property(index);
}

MeshPtr Distort(const MeshPtr& mesh, const Mat4& distortion)
{
    MeshData data = Mesh::Combine({{mesh, distortion}})->Data();
    data.subMeshes = mesh->Data().subMeshes;
    return Mesh::Create(std::move(data));
}

} // namespace

RendererMirror::RendererMirror(DrawResources& resources)
    : _model(resources.scene.Create("DrawnModel")), _resources(resources)
{}

RendererMirror::~RendererMirror()
{
    // The marks are the model's children, and the model draws the geometry and materials.
    _marks.reset();
    _model.reset();
}

// Splits the upper 3x3 part into rotation * scale * distortion, with the distortion applied first.
// With columns (2, 0, 0), (1, 1, 0) and (0, 0, 1) the axes stay unrotated, the scale is (2, 1, 1)
// and the distortion keeps a shear of 0.5 from y into x. Mirroring along whichever axis ends up as
// a negative z in the distortion, as the axes are always right-handed.
std::optional<RendererMirror::Placement> RendererMirror::Decompose(const Mat4& matrix)
{
    // Zero if x or y is flat or both are parallel, which leaves no plane to take axes from; NaN
    // and infinity fail as well. Column z is not part of the product, so it is tested together
    // with the position.
    const Vec3 facing = glm::cross(Vec3(matrix[0]), Vec3(matrix[1]));
    if (!std::isnormal(SquaredLength(facing)) || !std::isfinite(SquaredLength(matrix[2] + matrix[3])))
        return std::nullopt;

    const Vec3 x = glm::normalize(Vec3(matrix[0]));
    const Vec3 z = glm::normalize(facing);
    const glm::dmat3 axes(x, glm::cross(z, x), z);
    glm::dmat3 rest = glm::transpose(axes) * glm::dmat3(matrix);
    // A shape pressed flat along z is still a shape.
    if (std::abs(rest[2].z) < rest[0].x * 1e-6)
        rest[2].z = rest[0].x * 1e-6;

    Placement placement{matrix[3], glm::quat_cast(axes), {rest[0].x, rest[1].y, std::abs(rest[2].z)}, {}};
    const Mat4 distortion(glm::dmat3(rest[0] / placement.scale, rest[1] / placement.scale, rest[2] / placement.scale));
    if (!AlmostEqual(distortion, Mat4(1), DISTORTION_TOLERANCE))
        placement.distortion = distortion;
    return placement;
}

void RendererMirror::Sync(const Renderer& renderer)
{
    const Mat4& matrix = renderer.GetNode()->LocalToWorld();
    const MeshPtr mesh = renderer.IsLive() ? renderer.DrawnMesh() : nullptr;
    const auto placement = Decompose(matrix);
    if (!mesh || mesh->Data().indices.empty() || !placement || renderer.SharedMaterials().empty()) {
        Show(false);
        return;
    }
    _localBounds = mesh->LocalBounds();
    _bounds = _localBounds.Transformed(matrix);
    SyncGeometry(mesh, placement->distortion, qobject_cast<const SkinnedMeshRenderer*>(&renderer));
    SyncMaterials(renderer.SharedMaterials());
    SyncPlacement(*placement);
    // Comes last, as SyncPlacement takes a false _shown as the sign to write scale and depth bias
    // afresh.
    Show(true);
}

void RendererMirror::Move(const Renderer& renderer)
{
    const Mat4& matrix = renderer.GetNode()->LocalToWorld();
    const auto placement = Decompose(matrix);
    // A shear or mirroring is drawn in the geometry, and a flat placement hides the model.
    if (!_shown || !placement || placement->distortion || (_ownsGeometry && _distortion)) {
        Sync(renderer);
        return;
    }
    _bounds = _localBounds.Transformed(matrix);
    SyncPlacement(*placement);
}

void RendererMirror::Prefetch() const
{
    // From the first to the last byte that Move reads, a cache line at a time.
    const auto* last = reinterpret_cast<const char*>(&_scale + 1) - 1;
    for (const auto* line = reinterpret_cast<const char*>(this); line < last; line += 64)
        __builtin_prefetch(line);
    // The object need not start on a line boundary: bytes 40 to 139 touch three lines, of which
    // the loop asks only for those at 40 and 104.
    __builtin_prefetch(last);
}

void RendererMirror::PrefetchModel() const
{
    __builtin_prefetch(_model.get());
}

void RendererMirror::SyncGeometry(const MeshPtr& mesh, const std::optional<Mat4>& distortion, bool bends)
{
    const bool sameMesh = mesh == _mesh;
    // _distortion is the one last baked, so small drifts add up against it until they pass the
    // tolerance.
    if (sameMesh && SameDistortion(distortion, _distortion))
        return;
    _mesh = mesh;
    _distortion = distortion;

    const MeshPtr drawn = distortion ? Distort(mesh, *distortion) : mesh;
    const bool needsOwn = bends || distortion;
    // Only a geometry of its own may be changed in place; a pooled one can be on other models too.
    if (needsOwn && _ownsGeometry) {
        _geometry->Show(drawn);
        return;
    }
    auto geometry = needsOwn ? std::make_shared<MeshGeometry>(drawn) : _resources.geometries.Get(drawn.get(), drawn);
    // The model is given the new geometry before the old one loses its owner below.
    _model->setProperty("geometry", QVariant::fromValue<QQuick3DGeometry*>(geometry.get()));
    _geometry = std::move(geometry);
    _ownsGeometry = needsOwn;
}

void RendererMirror::SyncMaterials(const std::vector<MaterialPtr>& materials)
{
    if (materials == _sources)
        return;
    _sources = materials;
    // Holds the old mirrors to the end, so that a material in both lists is found in the pool
    // instead of built anew, and none is deleted while the model still lists it.
    const auto previous = std::exchange(_materials, {});
    for (const MaterialPtr& material : materials)
        _materials.push_back(_resources.materials.Get(material.get(), _resources.scene, _resources.textures, material));
    SendMaterials();
}

void RendererMirror::SendMaterials()
{
    QQmlListReference list(_model.get(), "materials");
    list.clear();
    for (const auto& material : _materials)
        list.append(material->Object());
}

void RendererMirror::SyncPlacement(const Placement& placement)
{
    // These two are written for every moving part in every frame, so they are not looked up by name each time.
    static const QMetaProperty positionProperty = NodeProperty(*_model, "position");
    static const QMetaProperty rotationProperty = NodeProperty(*_model, "rotation");

    if (std::exchange(_position, placement.position) != placement.position)
        positionProperty.write(_model.get(), ToDrawSpace(placement.position));
    if (std::exchange(_rotation, placement.rotation) != placement.rotation)
        rotationProperty.write(_model.get(), ToDrawSpace(placement.rotation));
    // Decomposing a turning matrix gives scales that differ by rounding; the relative tolerance
    // keeps these from causing writes.
    if (!_shown || glm::distance(_scale, placement.scale) > 1e-7 * glm::length(placement.scale)) {
        const Vec3& scale = _scale = placement.scale;
        _model->setProperty("scale", QVector3D(float(scale.x), float(scale.y), float(scale.z)));
        // Sorts translucent models by their near side, so that a shell is drawn after what it holds. Qt squares the
        // bias.
        _model->setProperty("depthBias", -std::sqrt(glm::length(_mesh->LocalBounds().Extents() * scale)));
    }
}

void RendererMirror::Show(bool shown)
{
    if (std::exchange(_shown, shown) != shown)
        _model->setProperty("visible", shown);
}

// May be called repeatedly: existing marks stay, and a mirror that has had no mesh gets none.
void RendererMirror::SetOutlined(bool outlined)
{
    if (!outlined) {
        _marks.reset();
    } else if (!_marks && _mesh) {
        DrawScene& scene = _resources.scene;
        const char* visibleMark = _mesh->Data().twoSided ? "twoSidedVisibleMark" : "visibleMark";
        _marks = scene.Create("OutlineMarks",
                              {{"model", QVariant::fromValue<QObject*>(_model.get())},
                               {"silhouetteMark", QVariant::fromValue(&scene.Part("silhouetteMark"))},
                               {"visibleMark", QVariant::fromValue(&scene.Part(visibleMark))}},
                              _model.get());
    }
}

} // namespace movra
