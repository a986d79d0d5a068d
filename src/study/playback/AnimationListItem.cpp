/*
 * Reports clicks together with the id given to Init, and emits Changed so that QML bindings reread
 * the text and the mark.
 */
#include "study/playback/AnimationListItem.h"

namespace movra::study {

AnimationListItem::AnimationListItem(QQuickItem* parent) : Button(parent)
{
    connect(this, &Button::Clicked, this, [this] { emit ButtonClicked(_id, this); });
}

void AnimationListItem::Init(int id, QString description)
{
    _id = id;
    _text = description.replace("&quot;", "\"");
    emit Changed();
}

void AnimationListItem::SetSelected(bool isEnabled)
{
    _isMarked = isEnabled;
    emit Changed();
}

} // namespace movra::study
