#pragma once

#include "ui/controls/Button.h"
#include "ui/util/ComponentOn.h"

namespace movra::scene {

/// Makes its button frame the whole model again.
class CameraResetButton : public ui::ComponentOn<ui::Button>
{
    Q_OBJECT
    QML_ELEMENT

private:
    void Start() override;
    void ResetCamera();
};

} // namespace movra::scene
