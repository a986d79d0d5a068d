#pragma once

#include "catalog/downloads/TextIds.h"
#include "core/courses/CourseData.h"
#include "core/texts/TextFieldData.h"
#include "ui/controls/TextIds.h"
#include "ui/message/CustomWindow.h"

namespace movra::catalog {

/// Tells the user why something cannot be had now; "OK" or a click outside closes it.
inline void ShowNotice(ui::WindowFactory& factory, const QString& title, const QString& text, bool isButtonMain = false)
{
    ui::CreateCustomWindow(
        factory, {.Title = title,
                  .Text = text,
                  .Buttons = {{.Label = core::TextFieldData::GetText(TextId::Ok), .MainButton = isButtonMain}},
                  .CloseOnOutsideClick = true});
}

inline void ShowNotice(ui::WindowFactory& factory, int titleId, int textId, bool isButtonMain = false)
{
    using core::TextFieldData;
    ShowNotice(factory, TextFieldData::GetText(titleId), TextFieldData::GetText(textId), isButtonMain);
}

/// What the user is told of a course whose model or location a catalog left out, with the reason that was logged.
inline QString LeftOutText(const core::CourseData& course, const QString& reason)
{
    return core::TextFieldData::GetText(TextId::CourseListedWrongly)
        .replace("{0}", course.GetName())
        .replace("{1}", reason);
}

} // namespace movra::catalog
