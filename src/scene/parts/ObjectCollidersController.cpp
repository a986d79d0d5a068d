/*
 * Turns the structure document into parts tied to model nodes, then gives those nodes colliders.
 * Initialize builds the parts first, tests their bounds for overlap, and generates colliders part
 * by part. Listeners hear OnInit only after all of this, when the list is complete.
 */
#include "scene/parts/ObjectCollidersController.h"

#include "core/log/Log.h"
#include "platform/world/Node.h"
#include "platform/world/Renderer.h"
#include "scene/parts/MeshColliderGenerator.h"

#include <QHash>

namespace movra::scene {
namespace {

std::optional<Bounds> RendererBounds(const CourseMesh& part)
{
    std::optional<Bounds> box;
    for (Node* object : part.AssociatedObjects) {
        for (const MeshRenderer* renderer : object->GetComponentsInChildren<MeshRenderer>()) {
            if (box)
                box->Encapsulate(renderer->WorldBounds());
            else
                box = renderer->WorldBounds();
        }
    }
    // Stays empty for a part with no mesh renderer, which the overlap test then skips.
    return box;
}

bool AnyPartsOverlap(const CourseMeshList& parts)
{
    std::vector<Bounds> boxes;
    for (const CourseMesh* part : parts) {
        const std::optional<Bounds> box = RendererBounds(*part);
        if (!box)
            continue;
        // Comparing each box only with the earlier ones tests every pair once.
        if (std::ranges::any_of(boxes, [&](const Bounds& other) { return other.Intersects(*box); }))
            return true;
        boxes.push_back(*box);
    }
    return false;
}

} // namespace

ObjectCollidersController::ObjectCollidersController(IDevice& device) : _device(device) {}

Task<> ObjectCollidersController::Initialize(std::shared_ptr<content::LoadedCoursesState> state, CancellationToken ct)
{
    if (!state->Objects)
        throw Error("The course has no object structure");
    BuildCourseMeshes(*state->Model, *state->Objects);
    // Measured before collider generation, which adds mesh renderers of its own to groups.
    _isCourseEligibleForAssembly = AnyPartsOverlap(_courseMeshes);

    for (const CourseMesh* part : _courseMeshes)
        co_await MeshColliderGenerator::GenerateMeshColliders(part->AssociatedObjects, _device.Kind(), ct);
    // Nodes with their own mesh are handled without a wait, so a cancellation could otherwise go
    // unnoticed until after OnInit.
    ct.ThrowIfCancelled();

    // Set before the signal, so handlers already find IsInit true.
    _isInit = true;
    emit OnInit();
}

void ObjectCollidersController::BuildCourseMeshes(Node& model, const content::ObjectStructureData& structure)
{
    QHash<QString, Node*> firstByName;
    for (Node* node : model.Subtree()) {
        // When several nodes share a name, the first in the subtree's order wins.
        if (!firstByName.contains(node->Name()))
            firstByName.insert(node->Name(), node);
    }

    for (const content::ObjectData& data : structure.objectsStructure) {
        if (data.collider.isEmpty())
            continue;
        std::vector<Node*> objects;
        // One part can name several nodes: "a|b||c" gives a, b and c. Names not in the model are
        // dropped, and the part is kept if at least one is found.
        for (const QString& name : data.collider.split('|', Qt::SkipEmptyParts)) {
            if (Node* node = firstByName.value(name))
                objects.push_back(node);
        }
        if (objects.empty())
            core::Log::Print(data.collider + " collider not found on model (" + data.name + ")");
        else
            _courseMeshes.push_back(&_storage.emplace_back(CourseMesh{data, std::move(objects)}));
    }
}

} // namespace movra::scene
