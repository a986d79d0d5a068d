/*
 * Small add-ons that set up their work in Start, when the properties given in QML are needed.
 */
#include "ui/inputs/InputFieldHelpers.h"

#include "platform/runtime/Async.h"
#include "ui/theme/Theme.h"
#include "ui/util/Extensions.h"

namespace movra::ui {

void InputFieldColor::Start()
{
    Own().SetSelectedColor(Theme::InteractiveStrong());
}

void InputFieldCharCounter::Start()
{
    connect(_inputField, &InputField::TextChanged, this, &InputFieldCharCounter::Changed);
    connect(_inputField, &InputField::Changed, this, &InputFieldCharCounter::Changed);
    // Lets labels read the counts once before any edit.
    emit Changed();
}

void InputFieldLayout::Start()
{
    // With the layout group as context, the connection ends when the group is destroyed, so the
    // captured raw pointer is not used after that.
    connect(&Own(), &InputField::ValueChanged, _layoutGroup,
            [layout = _layoutGroup.data()] { Extensions::ForceUpdate(*layout); });
}

void InputFieldScrollBugFix::Start()
{
    Spawn(this, ScrollToTop());
}

Task<> InputFieldScrollBugFix::ScrollToTop()
{
    co_await EndOfFrame();
    if (_scrollbar)
        _scrollbar->SetValue(0);
}

} // namespace movra::ui
