#pragma once

#include "scene/toolbars/RegimesPresentation.h"

namespace movra::scene {

/// Rearranges the toolbars of the slides mode for playing and for editing.
class PresentationPlayPreparer : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::scene::RegimesPresentation* regimes MEMBER _regimes)

public:
    /// For the signal by which the slides editor says that it was switched on or off.
    Q_INVOKABLE void OnEditorEnabled(bool isEditing);

private:
    void Prepare();
    void Unprepare();

    RegimesPresentation* _regimes = nullptr;
};

} // namespace movra::scene
