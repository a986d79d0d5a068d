/*
 * Sets up the services that the news, notification and update tests share, with title data and
 * analytics held by the test in place of real ones. The instances are bound before the news
 * services, which draw on them through the same context.
 */
#include "tests/guidance/support/NewsFixture.h"

#include "platform/runtime/Async.h"

#include <QCoreApplication>

namespace movra::test {

Task<QString> MadeUpTitleData::GetTitleData(QString dataKey, bool ignoreCache)
{
    freshFetches += ignoreCache;
    // Waiting a frame keeps callers from relying on an immediate answer; a missing key also throws
    // only after it.
    co_await NextFrame();
    if (!entries.contains(dataKey))
        throw core::KeyNotFoundError("Title data doesn't have " + dataKey);
    co_return entries[dataKey];
}

NewsFixture::NewsFixture()
{
    QCoreApplication::setApplicationVersion("2.3.1f4");
    context.BindInstance<core::IRemoteConfigProvider>(titleData);
    context.BindInstance<core::IDirectoryPath>(directoryPath);
    // Bound as the interface and as the concrete class, so both lead to one directory.
    context.BindInstance<core::DirectoryPath>(directoryPath);
    context.Bind<guidance::TutorialsService>();
    context.BindInstance<content::IAnalyticsProvider>(analytics);
    context.Bind<content::Admin>();
    context.Bind<ui::EmailProvider>();
    guidance::BindNewsServices(context);
}

QStringList NewsFixture::Entries()
{
    QStringList headers;
    for (const guidance::NotificationView* entry : Panel().GetDisplayedNotifications())
        headers.append(entry->GetHeader());
    return headers;
}

void ClickLink(User& user, QQuickItem* item, int number)
{
    QQuickItem* label = item->inherits("QQuickText") ? item : item->childItems().first();
    user.CentreOf(label);
    // Probes the label on a grid of 12 pixels until linkAt returns the wanted number as text,
    // since a link has no item of its own to click.
    for (double y = 12; y < label->height(); y += 12) {
        for (double x = 6; x < label->width(); x += 12) {
            QString link;
            QMetaObject::invokeMethod(label, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x), Q_ARG(qreal, y));
            if (link == QString::number(number)) {
                user.Click(label->mapToScene({x + 6, y}).toPoint());
                return;
            }
        }
    }
    throw Error("There is no such link");
}

} // namespace movra::test
