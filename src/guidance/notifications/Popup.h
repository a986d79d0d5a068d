/*
 * Queues toast requests and plays each by loading its texts into QML-bound members and starting
 * the "Play" state.
 */
#pragma once

#include "exercises/feedback/UIAnimationType.h"
#include "guidance/notifications/PopupView.h"
#include "ui/text/Markup.h"

namespace movra::guidance {

/// Plays toasts, one after another. Its look is `Toast`.
class Popup : public exercises::UIAnimationType
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ToastBase)
    Q_PROPERTY(QString header MEMBER _header NOTIFY Changed)
    Q_PROPERTY(movra::ui::HyperText* content MEMBER _content)

public:
    void PlayNext(std::shared_ptr<PopupView> request)
    {
        // The captured shared pointer keeps the request alive while it waits, and its fields are
        // read only when played.
        AddToQueue([this, request] { Play(*request); });
    }

private:
    void Play(const PopupView& request)
    {
        _header = request.Header;
        _content->setVisible(!request.Content.isEmpty());
        // Plain text is escaped so that braces or other markup characters in it show as typed.
        if (request.InteractiveContent)
            _content->ConvertToHyperText(request.Content, request.ContentActions);
        else
            _content->ConvertToHyperText(ui::Markup::Escape(request.Content), {});
        emit Changed();
        PlayState("Play");
    }

    QString _header;
    QPointer<ui::HyperText> _content;
};

} // namespace movra::guidance
