#pragma once

#include "content/backend/Admin.h"
#include "core/remote/IRemoteConfigProvider.h"
#include "guidance/NewsServices.h"
#include "guidance/notifications/Notifications.h"
#include "guidance/tutorials/TutorialsService.h"
#include "tests/content/support/FakeAnalytics.h"
#include "tests/ui/support/InterfaceFixture.h"
#include "ui/mail/EmailProvider.h"

namespace movra::test {

/// Title data that answers a frame later.
struct MadeUpTitleData : core::IRemoteConfigProvider
{
    Task<QString> GetTitleData(QString dataKey, bool ignoreCache) override;
    Task<QString> GetCountryCode() override { co_return "DEFAULT"; }
    Task<bool> CheckConnection() override { co_return true; }

    QHash<QString, QString> entries{{"emails", R"([{"Name": "rate_feedback", "Value": "ratings@example.org"}])"}};
    int freshFetches = 0;
};

/// What the services of a `NewsFixture` use, and so has to outlive them.
struct NewsSurroundings
{
    MadeUpTitleData titleData;
    FakeAnalytics analytics;
};

/// The notifications, news and feedback services of an application of version 2.3.1f4.
class NewsFixture : public NewsSurroundings, public InterfaceFixture
{
protected:
    NewsFixture();

    guidance::Notifications& Panel() { return context.Get<guidance::Notifications>(); }
    /// The headers of the panel's entries.
    QStringList Entries();
};

/// Clicks the link with that number in a `RichLabel`, or in the one inside `item`.
void ClickLink(User& user, QQuickItem* item, int number = 0);

} // namespace movra::test
