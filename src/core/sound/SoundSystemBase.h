#pragma once

#include "core/sound/Interpolator.h"
#include "core/sound/SoundSystem.h"

#include <QPointer>

namespace movra {
class IDisplay;
}

namespace movra::core {

/// The sound system on the mixer. A full pool gives up the sound that is farthest away and does not loop.
class SoundSystemBase : public ISoundSystem
{
public:
    /// The display tells whether the application has the focus.
    explicit SoundSystemBase(IDisplay& display);
    ~SoundSystemBase() override;

    void Init(AudioMixer& mixer) override;
    void SetCurrentListener(const Node* listener) override;
    SoundHandle Play(SoundDefPtr soundDef) override;
    SoundHandle Play(SoundDefPtr soundDef, const Node& parent) override;
    SoundHandle Play(SoundDefPtr soundDef, const glm::dvec3& position) override;
    void Pause(const SoundHandle& handle) override;
    void Resume(const SoundHandle& handle) override;
    void UpdatePosition(const SoundHandle& handle, const glm::dvec3& position) override;
    bool IsValid(const SoundHandle& handle) const override;
    void Stop(const SoundHandle& handle, double fadeOutSeconds = 0) override;
    void Update() override;

private:
    SoundEmitter* EmitterOf(const SoundHandle& handle) const;
    int AllocEmitter();
    int FindEmitterToSteal();
    AudioListener Listener() const;
    double DistanceToListener(const SoundEmitter& emitter) const;
    void UpdateVolumes();
    void LogState() const;

    IDisplay& _display;
    AudioMixer* _audioMixer = nullptr;
    std::vector<std::shared_ptr<SoundEmitter>> _emitters;
    QPointer<const Node> _currentListener;
    Interpolator _masterVolume{1, Interpolator::CurveType::SmoothStep};
    int _sequenceId = 1;
    bool _focus = true;
    int _prevMuteVal = -1;
};

} // namespace movra::core
