/*
 * Creates the panel, its entries and its toasts, and holds whether the panel is shown. Entries are
 * kept as children of a QML item, with no second list beside it, while toasts are queued in the
 * popup.
 */
#include "guidance/notifications/Notifications.h"

#include "core/texts/TextFieldData.h"
#include "guidance/notifications/TextIds.h"
#include "platform/runtime/Ownership.h"
#include "platform/stage/Stage.h"

namespace movra::guidance {

std::unique_ptr<Notifications> Notifications::Create(Context& services)
{
    Stage& stage = services.Get<Stage>();
    // The root of this QML file must be a Notifications, as the cast does not check it.
    return std::unique_ptr<Notifications>(static_cast<Notifications*>(
        stage.Instantiate("guidance/notifications/NotificationsTemplate.qml", stage.OverlayLayer(), services)));
}

void Notifications::Dispose()
{
    EndTree(this);
}

void Notifications::Awake()
{
    connect(_close, &ui::Button::Clicked, this, &Notifications::Close);
}

NotificationView& Notifications::CreateNotification(const QString& header)
{
    auto* entry = static_cast<NotificationView*>(
        Instantiate("guidance/notifications/NotificationTemplate.qml", _notificationsContent));
    entry->Init(header);
    connect(entry, &NotificationView::OnActionClick, this, &Notifications::Close);
    // Sent before the caller has added content or buttons, so a listener finds only the header and
    // the time.
    emit OnNew(entry);
    return *entry;
}

std::shared_ptr<PopupView> Notifications::CreatePopup(const QString& header)
{
    auto request = std::make_shared<PopupView>();
    request->AddHeader(header);
    _popup->PlayNext(request);
    return request;
}

std::shared_ptr<PopupView> Notifications::CreatePopup(const NotificationView& entry)
{
    auto request = CreatePopup(entry.GetHeader());
    // The braces turn the whole text into a link to the one action in the list. It opens the panel
    // and does not refer to the entry, which may be gone by then.
    request->AddInteractiveContent('{' + core::TextFieldData::GetText(TextId::OpenNotification) + '}',
                                   {[this] { Open(); }});
    return request;
}

QList<NotificationView*> Notifications::GetDisplayedNotifications() const
{
    auto entries = _notificationsContent->findChildren<NotificationView*>(Qt::FindDirectChildrenOnly);
    // A closing entry can still be a child here: with three entries, one of them closing, the
    // result has two.
    entries.removeIf([](const NotificationView* entry) { return entry->Doomed(); });
    return entries;
}

void Notifications::SetShowed(bool isShowed)
{
    // Stops the echo between panel and toggle: the signal below sets the toggle, whose answer
    // arrives with the same value and ends here.
    if (std::exchange(_isShowed, isShowed) == isShowed)
        return;
    emit Changed();
    emit ShowedChanged(isShowed);
}

} // namespace movra::guidance
