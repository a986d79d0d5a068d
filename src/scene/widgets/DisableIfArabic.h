#pragma once

#include "platform/stage/Component.h"

namespace movra::scene {

/// Hides its item when the interface language is Arabic.
class DisableIfArabic : public Component
{
    Q_OBJECT
    QML_ELEMENT

private:
    void Awake() override;
};

} // namespace movra::scene
