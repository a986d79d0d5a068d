#pragma once

#include "platform/runtime/Task.h"

#include <QObject>

#include <vector>

namespace movra::core {
class IRemoteConfigProvider;
}

namespace movra::ui {

enum class EmailType { BugReport = 0, RateFeedback = 2, SurveyFeedback = 3 };

/// The addresses that the application's own mails go to, read once from the remote configuration.
class EmailProvider : public QObject
{
public:
    explicit EmailProvider(core::IRemoteConfigProvider& remoteConfigProvider)
        : _remoteConfigProvider(remoteConfigProvider)
    {}

    /// Starts reading the list; a failure is logged and leaves it empty.
    void Initialize() { Spawn(this, Load()); }
    /// Logs a warning and gives an empty text when the list has no such address, or has not arrived.
    QString GetEmail(EmailType type) const;
    /// Whether the list has that address, without a word when it has not.
    bool Knows(EmailType type) const;

private:
    struct Email
    {
        QString Name;
        QString Value;
    };

    Task<> Load();

    core::IRemoteConfigProvider& _remoteConfigProvider;
    std::vector<Email> _emails;
};

} // namespace movra::ui
