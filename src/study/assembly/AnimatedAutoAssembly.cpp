/*
 * Moves the parts by playing a timeline from a chosen time for half the track's length and then
 * stopping it. Init must come first, as it finds the player and derives the times. Without a
 * player a move returns at once and emits neither event.
 */
#include "study/assembly/AnimatedAutoAssembly.h"

#include "core/log/Log.h"
#include "platform/runtime/Async.h"
#include "platform/world/Node.h"

namespace movra::study {

using core::Log;

Task<> AnimatedAutoAssembly::Init(Node* model)
{
    _player = model->GetComponent<TimelinePlayer>();
    if (!_player)
        co_return;

    const TrackPtr explore = _player->FindTrack(TRACK_NAME);
    for (const TrackPtr& track : _player->Tracks())
        _player->SetMuted(track, track != explore);
    if (!explore)
        co_return;

    _assemblyClipStartTime = explore->start;
    // A track from 2 to 10 seconds gives 4000 ms here and a pause time of 6. The cap keeps the
    // cast within int.
    _assemblyDurationInMs = int(std::min((explore->end - explore->start) * 0.5 * 1000, double(INT_MAX)));
    _disassemblePauseTime = (explore->start + explore->end) / 2;
    Log::Print("Animated auto assembly initialized!");
}

Task<> AnimatedAutoAssembly::PlayAssemblyAnimation(bool disassemble, CancellationToken token)
{
    if (!_player)
        co_return;

    try {
        _player->SetTime(disassemble ? _assemblyClipStartTime : _disassemblePauseTime);
        _player->Play();
        emit AssemblyStartEvent();
        co_await Delay(std::chrono::milliseconds(_assemblyDurationInMs), token);
        // The time really reached replaces the computed one; a cancelled run skips this.
        _disassemblePauseTime = _player->Time();
        if (disassemble)
            _player->Evaluate();
    } catch (const OperationCancelled&) {
        Log::Print(disassemble ? "Disassemble cancelled!" : "Assemble cancelled!");
    } catch (const std::exception& failure) {
        Log::PrintError(failure.what());
    }
    _player->Stop();
    emit AssemblyEndEvent();
}

} // namespace movra::study
