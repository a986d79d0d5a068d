/*
 * Turns news items into notification entries whose button opens a rating, survey or announcement
 * window. CreateNotification builds the part that all entries share, and each Do adds the action
 * of its kind. When the window is done, Closer closes the entry, and closing an entry reports the
 * news id to Serialization. Announcements also pass through a coroutine in which they take turns.
 */
#include "guidance/news/Display.h"

#include "core/texts/TextFieldData.h"
#include "guidance/news/Serialization.h"
#include "guidance/notifications/Notifications.h"
#include "guidance/notifications/TextIds.h"
#include "guidance/rating/RateUsWindow.h"
#include "guidance/rating/TextIds.h"
#include "guidance/surveys/SurveyWindow.h"
#include "guidance/surveys/TextIds.h"
#include "guidance/tutorials/TutorialsService.h"
#include "ui/announcement/AnnouncementWindow.h"
#include "ui/util/Engagements.h"

namespace movra::guidance::news {

using core::TextFieldData;

namespace {

// The entry may be gone by the time the window is done; the QPointer is null then, and the
// callback does nothing.
std::function<void()> Closer(QPointer<NotificationView> entry)
{
    return [entry] {
        if (entry)
            Guarded([&] { entry->Close(); });
    };
}

} // namespace

Display::Display(ui::WindowFactory& windowFactory, Notifications& notifications, Serialization& serialization,
                 TutorialsService& tutorials)
    : _windowFactory(windowFactory), _notifications(notifications), _serialization(serialization), _tutorials(tutorials)
{}

NotificationView& Display::CreateNotification(const INews& news)
{
    NotificationView& entry = _notifications.CreateNotification(news.NotificationHeader);
    // The id is copied, since `news` is a reference that need not last until the entry is closed.
    entry.AddContent(news.NotificationContent).AddOnCloseAction([this, id = news.Id] {
        _serialization.NewsClosed(id);
    });
    _notifications.CreatePopup(entry);
    return entry;
}

void Display::Do(const RateAppData& rating)
{
    NotificationView& entry = CreateNotification(rating);
    entry.AddAction(TextFieldData::GetText(TextId::RateNow), [this, &entry] {
        const RateUsWindow* window = CreateRateUsWindow(_windowFactory, {RateUsData::RateType::App});
        // A window that was open already may be about something else.
        if (window->Data()->Rate == RateUsData::RateType::App)
            connect(window, &RateUsWindow::OnComplete, &entry, Closer(&entry));
    });
}

void Display::Do(const SurveyData& survey)
{
    NotificationView& entry = CreateNotification(survey);
    entry.AddAction(TextFieldData::GetText(TextId::TakeSurvey), [this, &entry, survey] {
        SurveyWindow* window = CreateSurveyWindow(_windowFactory, survey);
        // A window that was open already may show another survey, whose completion must not close
        // this entry.
        if (window->Data()->Id == survey.Id)
            window->AddOnComplete(Closer(&entry));
    });
}

void Display::Do(const AnnouncementData& announcement)
{
    if (!announcement.ShowInNotificationsPanel) {
        // There is no entry in this case, which nullopt tells Announce.
        Spawn(this, Announce(announcement, std::nullopt));
        return;
    }
    NotificationView& entry = CreateNotification(announcement);
    entry.AddAction(TextFieldData::GetText(TextId::OpenNotification),
                    [this, &entry, announcement] { Spawn(this, Announce(announcement, &entry)); });
}

Task<> Display::Announce(AnnouncementData announcement, std::optional<QPointer<NotificationView>> entry)
{
    // Nobody asked for a direct one, so it waits until it is the only thing on screen. A tutorial counts also
    // between its steps, as while the next scene loads. It waits outside the queue, so that one asked for from the
    // panel meanwhile opens at once.
    const auto isScreenFree = [this] {
        return !_tutorials.IsAnyTutorialActive() && !ui::Engagements::Instance().IsUserBusy(_windowFactory);
    };
    Semaphore::Slot turn;
    do {
        // Gives the turn back before waiting for the screen again; kept, it would hold up an
        // announcement asked for from the panel.
        turn.reset();
        if (!entry)
            co_await WaitUntil(isScreenFree);
        // The screen may have been taken during the wait for the turn, so a direct announcement
        // checks it once more and starts over if it is busy.
        turn = co_await _announcementWindow.Acquire();
    } while (!entry && !isScreenFree());
    // An absent `entry` means a direct announcement, whereas a null pointer inside it means that
    // the entry was destroyed during the wait. In that case, or when the entry is doomed, no
    // window opens, and the return frees the turn.
    if (entry && (!*entry || (*entry)->Doomed()))
        co_return;
    const QPointer window = ui::CreateAnnouncementWindow(
        _windowFactory,
        {announcement.WindowHeader, announcement.WindowContent.value_or(QString()), announcement.ButtonLabel});
    if (entry)
        connect(window, &ui::IWindow::OnClose, *entry, Closer(*entry));
    // The turn is held by this coroutine, so it must not end before the window is destroyed.
    co_await WaitUntil([window] { return !window; });
}

} // namespace movra::guidance::news
