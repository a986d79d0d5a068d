/*
 * Adds voice-over and switching of single features to the common toolbar code. Toggles are found
 * by using the enumeration value as an index into Features, while playback requests leave as a
 * signal. The voice-over calls go to the injected mode starter, so injection has to come before
 * them and before ShowAll, which also starts the voice-over.
 */
#pragma once

#include "scene/toolbars/Regimes.h"

namespace movra::scene {

class ModeStarter;

// Must keep the order of the list in Features: Assembly is 3 and picks the fourth entry,
// _assembly.
enum class ObjectsToggleType { Draw, Description, Objects, Assembly, Interaction, Test };

/// The toolbars of the object-structure mode.
class RegimesObjects : public RegimesOf<ObjectsToggleType>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(movra::scene::DoubleToggle* draw MEMBER _draw)
    Q_PROPERTY(movra::scene::DoubleToggle* description MEMBER _description)
    Q_PROPERTY(movra::scene::DoubleToggle* objects MEMBER _objects)
    Q_PROPERTY(movra::scene::DoubleToggle* assembly MEMBER _assembly)
    Q_PROPERTY(movra::scene::DoubleToggle* interaction MEMBER _interaction)
    Q_PROPERTY(movra::scene::DoubleToggle* test MEMBER _test)

public:
    // Keeps a bare pointer, so the mode starter has to outlive the calls made through it.
    void Inject(ModeStarter& modeStarter) { _modeStarter = &modeStarter; }

    /// Also brings back the player and the voice-over.
    void ShowAll();
    /// These switch the left toggle.
    void ActivateToggle(ToggleType type, bool rememberToggle) { Switch(type, true, rememberToggle); }
    // With `rememberToggle`, the state from before the switch waits in the buffer until the toggle
    // is next shown.
    void DeactivateToggle(ToggleType type, bool rememberToggle) { Switch(type, false, rememberToggle); }

    void PlayAnimation() { emit playRequested(true); }
    void StopAnimation() { emit playRequested(false); }
    void PlayVoiceOver();
    void StopVoiceOver();

signals:
    /// The scene passes it on to the controls of the guided tour.
    void playRequested(bool play);

private:
    void Switch(ToggleType type, bool isOn, bool rememberToggle);
    // A null entry makes the lookup of that feature throw, and so ShowAll as well.
    std::vector<DoubleToggle*> Features() const override
    {
        return {_draw, _description, _objects, _assembly, _interaction, _test};
    }

    DoubleToggle* _draw = nullptr;
    DoubleToggle* _description = nullptr;
    DoubleToggle* _objects = nullptr;
    DoubleToggle* _assembly = nullptr;
    DoubleToggle* _interaction = nullptr;
    DoubleToggle* _test = nullptr;
    ModeStarter* _modeStarter = nullptr;
};

} // namespace movra::scene
