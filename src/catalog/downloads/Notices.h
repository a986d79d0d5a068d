#pragma once

#include "core/texts/TextFieldData.h"
#include "ui/controls/TextIds.h"
#include "ui/message/CustomWindow.h"

namespace movra::catalog {

/// Tells the user why something cannot be had now; "OK" or a click outside closes it.
inline void ShowNotice(ui::WindowFactory& factory, int titleId, const QString& text, bool isButtonMain = false)
{
    using core::TextFieldData;
    ui::CreateCustomWindow(factory,
                           {.Title = TextFieldData::GetText(titleId),
                            .Text = text,
                            .Buttons = {{.Label = TextFieldData::GetText(TextId::Ok), .MainButton = isButtonMain}},
                            .CloseOnOutsideClick = true});
}

inline void ShowNotice(ui::WindowFactory& factory, int titleId, int textId, bool isButtonMain = false)
{
    ShowNotice(factory, titleId, core::TextFieldData::GetText(textId), isButtonMain);
}

} // namespace movra::catalog
