#pragma once

#include "ui/text/HyperText.h"

namespace movra::guidance {

/// The request for a toast. It may be changed until its turn comes.
struct PopupView
{
    PopupView& AddHeader(const QString& text)
    {
        Header = text;
        return *this;
    }

    PopupView& AddContent(const QString& text)
    {
        Content = text;
        InteractiveContent = false;
        return *this;
    }

    /// The spans between braces are links to `actions`.
    PopupView& AddInteractiveContent(const QString& text, ui::HyperText::Actions actions)
    {
        Content = text;
        ContentActions = std::move(actions);
        InteractiveContent = true;
        return *this;
    }

    PopupView& RemoveContent() { return AddContent({}); }

    QString Header;
    QString Content;
    ui::HyperText::Actions ContentActions;
    bool InteractiveContent = false;
};

} // namespace movra::guidance
