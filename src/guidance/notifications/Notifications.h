#pragma once

#include "guidance/notifications/NotificationView.h"
#include "guidance/notifications/Popup.h"

namespace movra::guidance {

/// The notifications panel and the toasts, above the windows of every scene. It is a service of the application.
class Notifications : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showed READ IsShowed NOTIFY Changed)
    Q_PROPERTY(movra::ui::Button* close MEMBER _close)
    Q_PROPERTY(QQuickItem* content MEMBER _content)
    Q_PROPERTY(QQuickItem* notificationsContent MEMBER _notificationsContent)
    Q_PROPERTY(movra::guidance::Popup* popup MEMBER _popup)

public:
    static std::unique_ptr<Notifications> Create(Context& services);
    /// Ends the entries and toasts while the services that they use still exist.
    void Dispose();

    NotificationView& CreateNotification(const QString& header);
    /// Queues a toast.
    std::shared_ptr<PopupView> CreatePopup(const QString& header);
    /// Queues a toast that announces an entry, with a link to the panel.
    std::shared_ptr<PopupView> CreatePopup(const NotificationView& entry);
    QList<NotificationView*> GetDisplayedNotifications() const;

    void Open() { SetShowed(true); }
    void Close() { SetShowed(false); }
    void SetShowed(bool isShowed);
    bool IsShowed() const { return _isShowed; }
    QQuickItem* Content() const { return _content; }

signals:
    void OnNew(movra::guidance::NotificationView* entry);
    void ShowedChanged(bool isShowed);

protected:
    void Awake() override;

private:
    bool _isShowed = false;
    QPointer<ui::Button> _close;
    QPointer<QQuickItem> _content;
    QPointer<QQuickItem> _notificationsContent;
    QPointer<Popup> _popup;
};

} // namespace movra::guidance
