/*
 * Turns the bond records of a loaded course into lightning strokes and keeps all strokes of all
 * bonds in one flat list. A coroutine adds the bonds one by one over several frames, so the list
 * may still be growing when parts are grabbed or released. Later steps only walk that list: the
 * late tick lets the strokes follow their ends, and the visibility methods switch their nodes on
 * and off.
 */
#include "study/bonds/MolecularLinksLoader.h"

#include "platform/runtime/Async.h"
#include "platform/world/World.h"
#include "scene/modes/ModeStarter.h"
#include "study/sockets/SocketController.h"

namespace movra::study {

namespace {

constexpr int GENERATIONS = 3;
constexpr double CHAOS_FACTOR = 0.03;
/// The distance between the outer strokes of a bond.
constexpr double FAN_WIDTH = 0.2;

bool IsConnectedToGO(const Node& first, const Node* second)
{
    return second && second->IsInSubtreeOf(&first);
}

} // namespace

void MolecularLinksLoader::Inject(scene::ModeStarter& modeStarter)
{
    connect(&modeStarter, &scene::ModeStarter::ModeLoaded, this, [this](const auto& state) { ModeLoaded(*state); });
}

void MolecularLinksLoader::ModeLoaded(const content::LoadedCoursesState& state)
{
    if (state.AdditionalSceneConfig)
        LoadMolecularLinks(state.Model, state.AdditionalSceneConfig->molecularLinks);
}

void MolecularLinksLoader::LoadMolecularLinks(Node* model, std::vector<content::MolecularLinkData> links)
{
    Spawn(this, Build(model, std::move(links)));
}

Task<> MolecularLinksLoader::Build(QPointer<Node> model, std::vector<content::MolecularLinkData> links)
{
    for (const content::MolecularLinkData& link : links) {
        // The model can be destroyed while the coroutine waits for the next frame, so the guarded
        // pointer is tested again on each turn. A link with an unknown end is skipped but still
        // costs its frame.
        if (!model)
            co_return;
        Node* start = model->Find(link.start);
        Node* end = model->Find(link.end);
        if (start && end)
            AddBond(*start, *end, link.type);
        co_await NextFrame();
    }
}

void MolecularLinksLoader::AddBond(Node& start, Node& end, int strokes)
{
    const Vec3 across = glm::cross(Normalized(end.Position() - start.Position()), AxisForward);
    for (int stroke = 0; stroke < strokes; ++stroke) {
        auto* bolt = start.GetWorld().CreateRoot("Bond", *this)->AddComponent<LightningBolt>();
        bolt->color = _strokeColor;
        bolt->width = _strokeWidth;
        bolt->generations = GENERATIONS;
        bolt->chaosFactor = CHAOS_FACTOR;
        bolt->startObject = &start;
        bolt->endObject = &end;
        // Spreads the strokes evenly around the line between the atoms: three strokes lie at -0.1,
        // 0 and 0.1. A single stroke is handled apart because strokes - 1 would be a zero divisor.
        bolt->startOffset = bolt->endOffset =
            across * (strokes == 1 ? 0 : FAN_WIDTH * (double(stroke) / (strokes - 1) - 0.5));
        _linkComponents.push_back(bolt);
    }
}

void MolecularLinksLoader::LateTick()
{
    for (LightningBolt* bolt : _linkComponents)
        bolt->Follow();
}

void MolecularLinksLoader::OnDestroy()
{
    _linkComponents.clear();
}

void MolecularLinksLoader::SetAllLinksEnabled(bool enabled)
{
    for (const LightningBolt* bolt : _linkComponents)
        bolt->GetNode()->SetActive(enabled);
}

void MolecularLinksLoader::StateChanged(Node* part, bool isGrabbed)
{
    for (const Node* object : part->Subtree())
        OnSocketStateChange(*object, isGrabbed);
}

void MolecularLinksLoader::OnSocketStateChange(const Node& object, bool isGrabbed)
{
    const auto* socket = object.GetComponent<SocketController>();
    // After this check a release always has a socket, which the dereference below relies on; for a
    // grab, the short circuit never reaches it.
    if (!isGrabbed && !socket)
        return;
    for (const LightningBolt* bolt : _linkComponents) {
        if (IsConnectedToGO(object, bolt->startObject) || IsConnectedToGO(object, bolt->endObject))
            bolt->GetNode()->SetActive(!isGrabbed && socket->IsInPlace());
    }
}

} // namespace movra::study
