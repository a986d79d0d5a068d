/*
 * Loads three songs on a worker into a list that all players share, then lets each player draw a
 * song, play it and wait for its end. The list is checked again after each song, so emptying it
 * ends the loops.
 */
#include "core/sound/PlayRandomBckMusic.h"

#include "core/log/Log.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/Async.h"

#include <QRandomGenerator>

namespace movra::core {

namespace {

std::vector<AudioClipPtr> songs;

std::vector<AudioClipPtr> LoadSongs()
{
    std::vector<AudioClipPtr> clips;
    for (const char* name : {"Music/song1", "Music/song2", "Music/song3"})
        clips.push_back(AudioClip::LoadWave(AssetPath(name) + ".wav"));
    return clips;
}

} // namespace

void PlayRandomBckMusic::DestroyMusic()
{
    songs.clear();
}

Task<> PlayRandomBckMusic::PlayLoop()
{
    if (songs.empty())
        songs = co_await RunOnWorker(&LoadSongs);
    const std::function<bool()> hasEnded = [this] { return !_audioSource->IsPlaying(); };
    while (!songs.empty()) {
        // Each draw is independent, so a song may follow itself. The mute state is carried over
        // from the current settings, otherwise a silenced player would become audible with the
        // next song.
        _audioSource->Configure({
            .clip = songs[QRandomGenerator::global()->bounded(int(songs.size()))],
            .group = "Music",
            .volume = _volume,
            .mute = _audioSource->Settings().mute,
        });
        _audioSource->Play();
        co_await WaitUntil(hasEnded);
    }
    Log::Print("Audio list is empty - stopping audio play loop.");
}

} // namespace movra::core
