/*
 * Translates the editor's on or off state into a toolbar layout, where playing shows the player
 * and blocks the course controls, and editing does the reverse.
 */
#include "scene/toolbars/PresentationPlayPreparer.h"

namespace movra::scene {

using Type = RegimesPresentation::ToggleType;

void PresentationPlayPreparer::OnEditorEnabled(bool isEditing)
{
    if (isEditing)
        Unprepare();
    else
        Prepare();
}

void PresentationPlayPreparer::Prepare()
{
    _regimes->ShowToggle(Type::Draw);
    _regimes->HideToggle(Type::Question, true, true);
    // Assembly is hidden as it stands. Test is switched off without being remembered, whereas
    // Question and Interaction get their old state back when they are shown again.
    _regimes->HideToggle(Type::Assembly, false, false);
    _regimes->HideToggle(Type::Interaction, true, true);
    _regimes->HideToggle(Type::Test, true, false);
    _regimes->HideSavePresentation();
    _regimes->HideAddSlide();
    _regimes->ShowPlayer();
    _regimes->EnableCourseControls(false);
}

void PresentationPlayPreparer::Unprepare()
{
    _regimes->ShowAll();
    // Must follow ShowAll, which would bring the drawing toggle back. Its state is remembered for
    // the ShowToggle in Prepare.
    _regimes->HideToggle(Type::Draw, true, true);
    _regimes->HidePlayer();
    _regimes->EnableCourseControls(true);
}

} // namespace movra::scene
