/*
 * Fills, operates and closes one entry of the panel. Init comes first; the Add methods then switch
 * on the parts that the entry needs, and most return the entry so that calls can be chained. Close
 * runs the collected close actions, tells the process-wide listeners and destroys the entry.
 */
#include "guidance/notifications/NotificationView.h"

#include "guidance/notifications/CustomButton.h"
#include "platform/runtime/Ownership.h"
#include "ui/text/Markup.h"

#include <QScopeGuard>
#include <QTime>

namespace movra::guidance {

NotificationEvents& NotificationView::Events()
{
    // One object serves all entries, so a listener connects once and hears of entries that are
    // created later.
    static NotificationEvents events;
    return events;
}

// To be called once per entry, as another call would connect the buttons again. The action and
// pause buttons stay hidden until their Add methods show them.
void NotificationView::Init(const QString& header)
{
    _date = QTime::currentTime().toString("HH:mm");
    _action->setVisible(false);
    _pause->setVisible(false);
    // Connected before AddAction can connect its own handler. Qt calls handlers in the order of
    // connection, so the panel closes first and the action runs after it.
    connect(_action, &ui::Button::Clicked, this, &NotificationView::OnActionClick);
    connect(_close, &ui::Button::Clicked, this, [this] { Guarded([this] { Close(); }); });
    AddHeader(header);
}

NotificationView& NotificationView::AddHeader(const QString& text)
{
    _header = text;
    emit Changed();
    return *this;
}

NotificationView& NotificationView::AddContent(const QString& text)
{
    AddInteractiveContent(ui::Markup::Escape(text), {});
    // The call above stored the escaped form; this puts back the plain text, which GetContent
    // returns.
    _contentText = text;
    return *this;
}

NotificationView& NotificationView::AddInteractiveContent(const QString& text, ui::HyperText::Actions actions)
{
    _contentText = text;
    _content->ConvertToHyperText(text, std::move(actions));
    emit Changed();
    return *this;
}

ui::ProgressBar& NotificationView::AddProgressBar(const QString& leftText, const QString& rightText)
{
    _hasProgress = true;
    _progressBarLeftText = leftText;
    _progressBarRightText = rightText;
    // An entry has a single bar, so calling this again relabels the same bar and starts it from 0.
    _progressBar->SetValue(0);
    emit Changed();
    return *_progressBar;
}

NotificationView& NotificationView::AddStandardButton(const QString& label, Action action)
{
    return AddButton(ui::Button::Standard, label, std::move(action));
}

NotificationView& NotificationView::AddMainButton(const QString& label, Action action)
{
    return AddButton(ui::Button::Main, label, std::move(action));
}

NotificationView& NotificationView::AddDestructiveButton(const QString& label, Action action)
{
    return AddButton(ui::Button::Destructive, label, std::move(action));
}

NotificationView& NotificationView::AddButton(ui::Button::Kind kind, const QString& label, Action action)
{
    const QQuickItem* button =
        Instantiate("guidance/notifications/NotificationButton.qml", _buttonsContent, {{"kind", int(kind)}});
    // The button's QML has to declare a CustomButton, since the component is used right away.
    ui::GetComponent<CustomButton>(*button)->Init(label, std::move(action));
    _hasButtons = true;
    emit Changed();
    return *this;
}

NotificationView& NotificationView::AddPauseButton(Action action)
{
    _pause->setVisible(true);
    // Each call adds a handler and keeps the earlier ones, so two calls make one click run two
    // actions.
    connect(_pause, &ui::Button::Clicked, this, [action = std::move(action)] { Guarded(action); });
    return *this;
}

NotificationView& NotificationView::AddAction(const QString& label, Action action)
{
    _action->setVisible(true);
    ui::GetComponent<CustomButton>(*_action)->Init(label, std::move(action));
    return *this;
}

NotificationView& NotificationView::AddOnCloseAction(Action action)
{
    _closeActions.push_back(std::move(action));
    return *this;
}

void NotificationView::Close()
{
    // A close action that calls Close again returns here. Doomed is also true from this point,
    // before any listener runs.
    if (std::exchange(_doomed, true))
        return;
    // Runs on leaving the method, even by an exception. If the second of three actions throws, the
    // third is skipped, but the listeners are still told and the entry is still destroyed.
    const auto end = qScopeGuard([this] {
        emit Events().OnCloseStatic();
        Destroy(this);
    });
    emit OnClose();
    for (const Action& action : _closeActions)
        action();
}

} // namespace movra::guidance
