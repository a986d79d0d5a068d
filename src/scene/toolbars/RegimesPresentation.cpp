/*
 * Brings back the toggles that are not disabled and the optional controls, and keeps the set of
 * disabled ones.
 */
#include "scene/toolbars/RegimesPresentation.h"

namespace movra::scene {

void RegimesPresentation::ShowAll()
{
    ShowToggles(_disabledToggles);
    for (QQuickItem* control : {_questionAnswerOptions, _questionHeader, _savePresentation, _addSlide, _textView})
        Show(control);
}

// Changes the set only: a visible toggle stays visible, and a direct ShowToggle ignores the set.
void RegimesPresentation::EnableToggle(ToggleType type, bool value)
{
    if (value)
        _disabledToggles.erase(type);
    else
        _disabledToggles.insert(type);
}

void RegimesPresentation::EnableCourseControls(bool value)
{
    // The controls are not touched themselves; disabling them means showing the blocker.
    if (_courseControlsBlocker)
        _courseControlsBlocker->setVisible(!value);
}

} // namespace movra::scene
