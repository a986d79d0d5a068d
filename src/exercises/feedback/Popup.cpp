/*
 * Stores the word and its colour, tells the bindings, then picks the animation state by the header
 * found on the scene layer: none, small or big. The positive and negative calls go through
 * PlayImmediately and read the theme colour only when their callback runs.
 */
#include "exercises/feedback/Popup.h"

#include "platform/stage/Stage.h"
#include "ui/theme/Theme.h"

namespace movra::exercises {

void Popup::PlayPositive(const QString& text)
{
    PlayImmediately([this, text] { Play(text, ui::Theme::Positive()); });
}

void Popup::PlayNegative(const QString& text)
{
    PlayImmediately([this, text] { Play(text, ui::Theme::Negative()); });
}

void Popup::Play(const QString& text, const QColor& backgroundColor)
{
    _text = text;
    _background = backgroundColor;
    emit Changed();

    const PopupHeaderBlock* header = GetHeaderOnScreen();
    if (!header)
        PlayState("Play");
    else
        PlayState(header->Size == PopupHeaderBlock::HeaderSize::Small ? "Play long 1" : "Play long 2");
}

const PopupHeaderBlock* Popup::GetHeaderOnScreen() const
{
    for (const QQuickItem* root : Stage::Of(this)->SceneLayer()->childItems()) {
        for (const auto* block : root->findChildren<PopupHeaderBlock*>()) {
            // With several enabled blocks, the first one in search order decides.
            if (block->IsActiveAndEnabled())
                return block;
        }
    }
    return nullptr;
}

} // namespace movra::exercises
