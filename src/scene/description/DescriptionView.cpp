/*
 * Turns the description that the mode starter announces into markup for the bound panel, then
 * scrolls back to its start.
 */
#include "scene/description/DescriptionView.h"

#include "scene/description/TextDescriptionFormat.h"
#include "scene/modes/ModeStarter.h"

namespace movra::scene {

void DescriptionView::Inject(ModeStarter& modeStarter)
{
    connect(&modeStarter, &ModeStarter::DescriptionChanged, this, &DescriptionView::UpdateTextDescription);
}

void DescriptionView::UpdateTextDescription(const QString& newText, const QString& newTitle)
{
    if (newText.isNull())
        return;
    _title = newTitle;
    _markup = TextDescriptionFormat::TextMeshFormatter(newText);
    // Emitted before the scroll, so the bindings hear of the new text first.
    emit Changed();
    if (_scrollView)
        _scrollView->ScrollToStart();
}

} // namespace movra::scene
