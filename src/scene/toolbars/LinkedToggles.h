#pragma once

#include "platform/stage/Component.h"
#include "scene/toolbars/DoubleToggle.h"

namespace movra::scene {

/// Keeps both toggles of a feature in one state, so that the feature needs to know the left one only.
class LinkedToggles : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::scene::DoubleToggle* toggles MEMBER _toggles)

private:
    void Awake() override;

    DoubleToggle* _toggles = nullptr;
};

} // namespace movra::scene
