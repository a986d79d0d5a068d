#include "ui/mail/EmailProvider.h"

#include "core/brand/AppConfig.h"
#include "core/log/Log.h"
#include "core/remote/IRemoteConfigProvider.h"

namespace movra::ui {

namespace {

QString EntryName(EmailType type)
{
    switch (type) {
    case EmailType::BugReport:
        return "bug_report";
    case EmailType::RateFeedback:
        return "rate_feedback";
    case EmailType::SurveyFeedback:
        return "survey_feedback";
    }
    return {};
}

} // namespace

Task<> EmailProvider::Load()
{
    try {
        const auto entries =
            co_await _remoteConfigProvider.GetTitleData<std::vector<Json>>(core::AppConfig::GetInstance().EmailsKey);
        std::vector<Email> emails;
        for (const Json& entry : entries)
            emails.push_back({Field<QString>(entry, "Name"), Field<QString>(entry, "Value")});
        _emails = std::move(emails);
    } catch (const OperationCancelled&) {
        throw;
    } catch (const Error& error) {
        // Without the remote configuration, offline or on a fresh installation, this is the usual case, and every
        // soft restart would say it again.
        static bool isSaid = false;
        if (!std::exchange(isSaid, true))
            core::Log::Print("The e-mail addresses are not known: " + error.Message());
    }
}

bool EmailProvider::Knows(EmailType type) const
{
    return std::ranges::find(_emails, EntryName(type), &Email::Name) != _emails.end();
}

QString EmailProvider::GetEmail(EmailType type) const
{
    const QString name = EntryName(type);
    if (name.isEmpty()) {
        core::Log::PrintError(QString("Email type '%1' is not defined.").arg(int(type)));
        return {};
    }
    const auto found = std::ranges::find(_emails, name, &Email::Name);
    if (found != _emails.end())
        return found->Value;
    // The caller goes on without an address and tells the user that the mail was not sent.
    core::Log::PrintWarning("The remote configuration has no e-mail address named " + name);
    return {};
}

} // namespace movra::ui
