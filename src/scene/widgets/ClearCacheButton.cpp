/*
 * Answers a click with the cache manager window when the internet is available, and otherwise with
 * a message that says there is no connection.
 */
#include "scene/widgets/ClearCacheButton.h"

#include "content/cache/CacheManagerWindow.h"
#include "core/config/AppData.h"
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "ui/message/CustomWindow.h"

namespace movra::scene {

void ClearCacheButton::Awake()
{
    connect(&Own(), &ui::Button::Clicked, this, &ClearCacheButton::OnClick);
}

// Both branches use the window factory unchecked, so Inject must run before the first click. The
// internet flag is read at each click and not kept from Awake.
void ClearCacheButton::OnClick()
{
    if (core::AppData::IsInternetAvailable) {
        content::CreateCacheManagerWindow(*_windowFactory);
        return;
    }
    ui::CreateCustomWindow(*_windowFactory, {.Title = core::TextFieldData::GetText(TextId::Attention),
                                             .Text = core::TextFieldData::GetText(TextId::NoInternetConnection),
                                             .Buttons = {{.Label = "OK"}},
                                             .CloseOnOutsideClick = true});
}

} // namespace movra::scene
