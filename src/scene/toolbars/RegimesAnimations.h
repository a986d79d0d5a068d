/*
 * Gives the inherited toolbar code its list of toggle pairs and turns playback calls into a
 * signal. An enumeration value is used as an index into the list from Features, so the two must
 * change together. Showing everything goes through each pair and then the player.
 */
#pragma once

#include "scene/toolbars/Regimes.h"

namespace movra::scene {

// The position is the index into Features: FramesVertical is 2 and picks the third entry,
// _framesVertical.
enum class AnimationsToggleType { Draw, Description, FramesVertical, FramesHorizontal, Test };

/// The toolbars of the interactive-animations mode.
class RegimesAnimations : public RegimesOf<AnimationsToggleType>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::scene::DoubleToggle* draw MEMBER _draw)
    Q_PROPERTY(movra::scene::DoubleToggle* description MEMBER _description)
    Q_PROPERTY(movra::scene::DoubleToggle* framesVertical MEMBER _framesVertical)
    Q_PROPERTY(movra::scene::DoubleToggle* framesHorizontal MEMBER _framesHorizontal)
    Q_PROPERTY(movra::scene::DoubleToggle* test MEMBER _test)

public:
    // Needs all the pairs to be set: a null one makes the lookup throw, and the player is then not
    // reached.
    void ShowAll()
    {
        ShowToggles();
        ShowPlayer();
    }

    void PlayAnimation() { emit playRequested(true); }
    void StopAnimation() { emit playRequested(false); }

signals:
    /// The scene passes it on to the controls of the playback.
    void playRequested(bool play);

private:
    // Built anew for each lookup, so it reflects the properties as they are at that moment.
    std::vector<DoubleToggle*> Features() const override
    {
        return {_draw, _description, _framesVertical, _framesHorizontal, _test};
    }

    DoubleToggle* _draw = nullptr;
    DoubleToggle* _description = nullptr;
    DoubleToggle* _framesVertical = nullptr;
    DoubleToggle* _framesHorizontal = nullptr;
    DoubleToggle* _test = nullptr;
};

} // namespace movra::scene
