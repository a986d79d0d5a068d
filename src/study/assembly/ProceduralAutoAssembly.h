#pragma once

#include "platform/runtime/Tween.h"
#include "platform/world/Node.h"
#include "study/assembly/IAutoAssemblyService.h"

#include <QPointer>

#include <unordered_map>

namespace movra::study {

/// Moves the parts that have sockets to a computed exploded layout and back. A move waits for the layout.
class ProceduralAutoAssembly final : public IAutoAssemblyService
{
    Q_OBJECT

public:
    Task<> Init(Node* model) override;
    Task<> Assemble(CancellationToken token) override { return AnimateAssembly(false, token); }
    Task<> Disassemble(CancellationToken token) override { return AnimateAssembly(true, token); }

private:
    /// World positions by the hash of the part's path.
    using Positions = std::unordered_map<int, Vec3>;

    Task<> ComputeLayout();
    Task<> AnimateAssembly(bool toDisassemble, CancellationToken token);
    Task<> MoveWhenPrepared(bool toDisassemble, CancellationToken token);
    Tween MoveParts(const Positions& targets);
    std::vector<Node*> Parts() const;
    int KeyOf(const Node& part) const;

    QPointer<Node> _model;
    Promise<> _prepared;
    Positions _originalPositions;
    Positions _disassembledPositions;
    Tween _animatedSequence;
};

} // namespace movra::study
