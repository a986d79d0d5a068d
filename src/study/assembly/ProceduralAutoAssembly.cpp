/*
 * Computes an exploded layout once, then tweens the parts between it and their original places.
 * Init records positions and bounds, has the boxes packed on a worker and settles a promise that
 * moves wait for, so a move may be requested early. The model must be assembled when Init runs,
 * because the positions found then become the targets of Assemble.
 */
#include "study/assembly/ProceduralAutoAssembly.h"

#include "core/log/Log.h"
#include "core/util/StableHash.h"
#include "platform/runtime/Async.h"
#include "platform/world/Renderer.h"
#include "study/packing/PackingService.h"
#include "study/sockets/SocketController.h"

namespace movra::study {

using core::Log;

namespace {

constexpr Duration MOVE_DURATION = 0.5;

std::vector<Item> CalculatePartsFinalTransforms(const std::vector<Item>& items)
{
    // The layout ignores the container, which only enters the statistics.
    auto results = PackingService::Pack({Container(0, 10, 10, 3)}, items, {int(AlgorithmType::NodeBreaker)});
    // One container and one algorithm went in, so the first entry of each list is the result for
    // that pair.
    return std::move(results.front().AlgorithmPackingResults.front().PackedItems);
}

} // namespace

Task<> ProceduralAutoAssembly::Init(Node* model)
{
    _model = model;
    try {
        co_await ComputeLayout();
        Log::Print("Procedural auto assembly initialized!");
        _prepared.Resolve();
    } catch (const std::exception& failure) {
        Log::PrintError(QString("The model cannot be taken apart: %1").arg(failure.what()));
        // Rejecting releases the moves that wait for the layout; otherwise they would wait until
        // cancelled.
        _prepared.Reject(std::current_exception());
    }
}

Task<> ProceduralAutoAssembly::ComputeLayout()
{
    std::vector<Item> items;
    for (Node* part : Parts()) {
        const int key = KeyOf(*part);
        _originalPositions[key] = part->Position();
        items.emplace_back(key, EncapsulateBounds(*part), 1);
    }

    // The worker gets its own list of boxes and touches no nodes.
    const auto layOut = [items = std::move(items)] { return CalculatePartsFinalTransforms(items); };
    const std::vector<Item> placed = co_await RunOnWorker(layOut);
    // The layout has its own origin: an item at (2, 0, 1) with the model at (10, 0, 0) gets the
    // target (12, 0, 1).
    for (const Item& item : placed)
        _disassembledPositions[item.ID] = item.wFinalPos() + _model->Position();
}

Task<> ProceduralAutoAssembly::AnimateAssembly(bool toDisassemble, CancellationToken token)
{
    emit AssemblyStartEvent();
    Task<> move = MoveWhenPrepared(toDisassemble, token);
    co_await move.Ended();
    _animatedSequence.Kill();
    emit AssemblyEndEvent();
    // A failure is passed on only after the tween has stopped and the end was emitted. After a
    // cancellation it is dropped, as the service promises.
    if (!token.IsCancelled())
        move.ThrowIfFailed();
}

Task<> ProceduralAutoAssembly::MoveWhenPrepared(bool toDisassemble, CancellationToken token)
{
    co_await _prepared.Wait(token);
    // The old tween stops before MoveParts reads the current positions, so a reversal midway
    // continues from where the parts are.
    _animatedSequence.Kill();
    _animatedSequence = MoveParts(toDisassemble ? _disassembledPositions : _originalPositions);

    // A later move takes over this one, and both end together.
    const auto isAtRest = [this] { return !_animatedSequence.IsActive(); };
    co_await WaitUntil(isAtRest, token);
}

Tween ProceduralAutoAssembly::MoveParts(const Positions& targets)
{
    struct Move
    {
        Node* part;
        Vec3 from;
        Vec3 to;
    };

    std::vector<Move> moves;
    for (Node* part : Parts()) {
        // A part without a target gets no move of its own.
        if (const auto target = targets.find(KeyOf(*part)); target != targets.end())
            moves.push_back({part, part->Position(), target->second});
    }
    // Parts whose start and target are equal are written too, since a moving parent would
    // otherwise carry them along.
    const auto moveAll = [moves = std::move(moves)](double t) {
        for (const Move& move : moves)
            move.part->SetPosition(glm::mix(move.from, move.to, t));
    };
    return Tween::Run(this, MOVE_DURATION, moveAll).SetEase(QEasingCurve::OutExpo);
}

/// Parents come first, as they must when world positions are written.
std::vector<Node*> ProceduralAutoAssembly::Parts() const
{
    std::vector<Node*> parts;
    for (const SocketController* socket : _model->GetComponentsInChildren<SocketController>())
        parts.push_back(socket->GetNode());
    return parts;
}

// Names and parents must stay the same after Init, or the lookup by path no longer finds a part's
// target.
int ProceduralAutoAssembly::KeyOf(const Node& part) const
{
    return core::GetStableHashCode(part.Path(_model));
}

} // namespace movra::study
