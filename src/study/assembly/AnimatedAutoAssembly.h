#pragma once

#include "platform/timeline/TimelinePlayer.h"
#include "study/assembly/IAutoAssemblyService.h"

namespace movra::study {

/// Plays the model's "explore" track, whose first half takes it apart and whose second half puts it together.
class AnimatedAutoAssembly final : public IAutoAssemblyService
{
    Q_OBJECT

public:
    static constexpr auto TRACK_NAME = "explore";

    /// Mutes every other track for good.
    Task<> Init(Node* model) override;
    Task<> Assemble(CancellationToken token) override { return PlayAssemblyAnimation(false, token); }
    Task<> Disassemble(CancellationToken token) override { return PlayAssemblyAnimation(true, token); }

private:
    Task<> PlayAssemblyAnimation(bool disassemble, CancellationToken token);

    QPointer<TimelinePlayer> _player;
    double _assemblyClipStartTime = 0;
    int _assemblyDurationInMs = -1;
    double _disassemblePauseTime = 0;
};

} // namespace movra::study
