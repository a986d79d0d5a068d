/*
 * Declares the component that keeps the controls of the slides scene in step with the editor's
 * mode. Its buttons and both lists of elements come from QML, the editor from injection. Control
 * runs from a button to the editor and back through the editor's signal to Switch, so the
 * component holds no mode of its own.
 */
#pragma once

#include "platform/stage/Component.h"
#include "scene/toolbars/PresentationPlayPreparer.h"
#include "ui/controls/Button.h"
#include "ui/util/ObjectList.h"

namespace movra::slides {

class SlidesEditor;

/// Goes between editing and playing by two buttons, and shows the controls of whichever holds.
class EditorFeaturesSwitcher : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(movra::ui::Button* playButton MEMBER _playButton)
    Q_PROPERTY(movra::ui::Button* finishButton MEMBER _finishButton)
    Q_PROPERTY(movra::scene::PresentationPlayPreparer* playPreparer MEMBER _playPreparer)
    Q_PROPERTY(QQmlListProperty<QQuickItem> editingElements READ EditingElements)
    Q_PROPERTY(QQmlListProperty<QQuickItem> playbackElements READ PlaybackElements)

public:
    // Awake connects to the editor, so this has to come first.
    void Inject(SlidesEditor& editor) { _editor = &editor; }

private:
    void Awake() override;
    void Switch(bool isEditing);
    QQmlListProperty<QQuickItem> EditingElements() { return _editingElements.Property(this); }
    QQmlListProperty<QQuickItem> PlaybackElements() { return _playbackElements.Property(this); }

    SlidesEditor* _editor = nullptr;
    ui::Button* _playButton = nullptr;
    ui::Button* _finishButton = nullptr;
    scene::PresentationPlayPreparer* _playPreparer = nullptr;
    // Shown while editing and hidden while playing; the list below is the reverse.
    ui::ObjectList<QQuickItem> _editingElements;
    ui::ObjectList<QQuickItem> _playbackElements;
};

} // namespace movra::slides
