/*
 * Lets the two buttons only ask the editor for a mode, and changes the shown controls in answer to
 * its signal.
 */
#include "slides/editor/EditorFeaturesSwitcher.h"

#include "slides/editor/SlidesEditor.h"

namespace movra::slides {

void EditorFeaturesSwitcher::Awake()
{
    connect(_playButton, &ui::Button::Clicked, this, [this] { _editor->SetIsActive(false); });
    connect(_finishButton, &ui::Button::Clicked, this, [this] { _editor->SetIsActive(true); });
    // The signal also comes when the mode is set elsewhere, as at the end of the editor's Init.
    connect(_editor, &SlidesEditor::EditorEnabled, this, &EditorFeaturesSwitcher::Switch);
}

void EditorFeaturesSwitcher::Switch(bool isEditing)
{
    _editingElements.SetVisible(isEditing);
    _playbackElements.SetVisible(!isEditing);
    _playPreparer->OnEditorEnabled(isEditing);
}

} // namespace movra::slides
