/*
 * Opens a window with two buttons, of which only the confirming one leads to the given action.
 */
#include "exercises/quiz/CancelQuestion.h"

#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "exercises/quiz/TextIds.h"
#include "ui/message/CustomWindow.h"

namespace movra::exercises {

void AskToCancelTest(ui::WindowFactory& windowFactory, const QObject* owner, std::function<void()> cancel)
{
    using core::TextFieldData;
    // The click comes after this function has returned, so the action is captured by value.
    // QPointer turns null when the owner is destroyed, and the action is then skipped.
    const auto confirmed = [alive = QPointer(owner), cancel = std::move(cancel)] {
        if (alive)
            cancel();
    };
    ui::CreateCustomWindow(
        windowFactory,
        {.Title = TextFieldData::GetText(TextId::CancelTestQuestion),
         .Buttons = {{.Label = TextFieldData::GetText(TextId::Yes), .DestructiveButton = true, .OnClick = confirmed},
                     {.Label = TextFieldData::GetText(TextId::No), .MainButton = true}},
         .CloseOnOutsideClick = true});
}

} // namespace movra::exercises
