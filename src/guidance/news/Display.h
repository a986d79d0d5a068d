#pragma once

#include "guidance/news/News.h"
#include "platform/runtime/Async.h"

#include <QPointer>

namespace movra::ui {
class WindowFactory;
}

namespace movra::guidance {
class Notifications;
class NotificationView;
class TutorialsService;
} // namespace movra::guidance

namespace movra::guidance::news {

class Serialization;

/// Shows news items: each as an entry with a toast and a button to its window, which closes the entry when it is done.
class Display : public QObject
{
public:
    Display(ui::WindowFactory& windowFactory, Notifications& notifications, Serialization& serialization,
            TutorialsService& tutorials);

    void Do(const RateAppData& rating);
    void Do(const SurveyData& survey);
    /// One that is not for the panel only opens its window, once no tutorial, window, tour, exercise or quiz is
    /// open.
    void Do(const AnnouncementData& announcement);

private:
    NotificationView& CreateNotification(const INews& news);
    /// There is one announcement window, so announcements take turns. `entry` is absent for a direct one.
    Task<> Announce(AnnouncementData announcement, std::optional<QPointer<NotificationView>> entry);

    ui::WindowFactory& _windowFactory;
    Notifications& _notifications;
    Serialization& _serialization;
    TutorialsService& _tutorials;
    Semaphore _announcementWindow;
};

} // namespace movra::guidance::news
