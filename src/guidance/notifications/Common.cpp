/*
 * Connects events from many parts of the application to toasts, all in the constructor. Events
 * with one fixed text go through a small helper, while mail failures carry an outcome that
 * NotMailed turns into a text. The object keeps no state of its own. The handlers hold a reference
 * to the notifications, which therefore have to exist for as long as events can arrive.
 */
#include "guidance/notifications/Common.h"

#include "catalog/favorites/TextIds.h"
#include "catalog/menu/CatalogEvents.h"
#include "classroom/mail/ResultsEmailSender.h"
#include "classroom/results/TextIds.h"
#include "core/mail/TextIds.h"
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "exercises/quiz/QuizTest.h"
#include "exercises/report/PdfTrialListener.h"
#include "exercises/report/TextIds.h"
#include "exercises/trials/Trial.h"
#include "guidance/feedback/DataSender.h"
#include "guidance/feedback/TextIds.h"
#include "guidance/notifications/Notifications.h"
#include "guidance/notifications/TextIds.h"
#include "slides/files/SlidesLoader.h"
#include "ui/system/BugReportController.h"
#include "ui/system/TextIds.h"

namespace movra::guidance {

namespace {

/// The texts that name whose address it was: the same refusal reads differently for a bug report and for feedback.
struct AddressTexts
{
    // These are text ids, not texts. NotMailed looks up just the one that fits the outcome.
    int none;
    int notValid;
    int refused;
};

/// Why a mail did not leave, as far as the server said: a refusal names what was refused.
QString NotMailed(core::MailOutcome why, AddressTexts address)
{
    using core::MailOutcome;
    // There is no default, so a compiler that checks switches over enums can point out an outcome
    // that was added but not handled here. Such an outcome would get the general connection text.
    switch (why) {
    case MailOutcome::NoReceiver:
        return core::TextFieldData::GetText(address.none);
    case MailOutcome::ReceiverNotValid:
        return core::TextFieldData::GetText(address.notValid);
    case MailOutcome::Refused:
        return core::TextFieldData::GetText(address.refused);
    // This outcome and the next two do not concern the receiver's address, so their texts are the
    // same for each caller.
    case MailOutcome::SenderRefused:
        return core::TextFieldData::GetText(TextId::MailSenderRefused);
    case MailOutcome::LoginRefused:
        return core::TextFieldData::GetText(TextId::MailLoginRefused);
    case MailOutcome::MessageRefused:
        return core::TextFieldData::GetText(TextId::MailMessageRefused);
    // Neither outcome names anything that was refused, so both end in the general text below.
    case MailOutcome::Sent:
    case MailOutcome::NotSent:
        break;
    }
    return core::TextFieldData::GetText(TextId::ConnectionError);
}

} // namespace

Common::Common(Notifications& notifications)
{
    // The helper itself is used only within this constructor, so it may capture by reference. The
    // inner handler outlives it and therefore copies the text id. It takes no arguments, which
    // lets it connect to signals whatever parameters they have. The text is looked up when the
    // event arrives, not when the connection is made.
    const auto toast = [&](auto& source, auto event, int textId) {
        connect(&source, event, this,
                [&notifications, textId] { notifications.CreatePopup(core::TextFieldData::GetText(textId)); });
    };
    toast(exercises::Trial::Events(), &exercises::TrialEvents::OnBegin, TextId::ExerciseBegan);
    toast(exercises::Trial::Events(), &exercises::TrialEvents::OnEnd, TextId::ExerciseEnded);
    toast(exercises::QuizTest::Events(), &exercises::QuizEvents::OnMultiQuestionEnd, TextId::ExerciseEnded);
    toast(ui::BugReportController::Events(), &ui::BugReportEvents::OnBugReportSent, TextId::BugReportSent);
    toast(classroom::ResultsEvents::Instance(), &classroom::ResultsEvents::OnEmailSent, TextId::ClassResultsMailed);
    toast(slides::SlidesLoader::Events(), &slides::SlidesLoaderEvents::OnSlidesSave, TextId::PresentationSaved);
    toast(catalog::CatalogEvents::Instance(), &catalog::CatalogEvents::FavoritesIntegrated, TextId::FavoritesMoved);

    // The handler needs the outcome, which the helper above would drop. NoReceiver, for example,
    // is shown as the missing address for bug reports and not as a connection problem.
    connect(&ui::BugReportController::Events(), &ui::BugReportEvents::OnNoInternetConnection, this,
            [&notifications](core::MailOutcome why) {
                notifications.CreatePopup(NotMailed(why, {TextId::NoBugReportAddress, TextId::BugReportAddressNotValid,
                                                          TextId::BugReportAddressRefused}));
            });

    // A report goes to the address that the user typed, which its window has checked already.
    const auto reportNotMailed = [](core::MailOutcome why) {
        // Only a refusal has a text of its own here. NoReceiver and ReceiverNotValid fall back to
        // the connection text, and Refused gives ReportAddressRefused.
        return NotMailed(why, {TextId::ConnectionError, TextId::ConnectionError, TextId::ReportAddressRefused});
    };
    using exercises::ReportEvents;
    connect(&exercises::PdfTrialListener::Events(), &ReportEvents::OnMailFailed, this,
            [&notifications, reportNotMailed](const QString& folder, core::MailOutcome why) {
                // Set apart, the path reads from left to right also in a sentence that runs from right to left.
                const QString isolated = QChar(0x2066) + folder + QChar(0x2069);
                // The header tells why the mail did not leave, and the content tells where the
                // report is. The placeholder is filled after the lookup, so each translation can
                // put the folder where its sentence needs it.
                notifications.CreatePopup(reportNotMailed(why))
                    ->AddContent(core::TextFieldData::GetText(TextId::ReportSavedIn).replace("{0}", isolated));
            });
    // The folder is the whole content here and not part of a sentence, so it goes without the
    // direction marks used above.
    connect(&exercises::PdfTrialListener::Events(), &ReportEvents::OnNotOpened, this,
            [&notifications](const QString& folder) {
                notifications.CreatePopup(core::TextFieldData::GetText(TextId::ReportSaved))->AddContent(folder);
            });
    // Two facts in one toast: the header gives the reason from the mail server, the content the
    // loss of the results.
    connect(&classroom::ResultsEvents::Instance(), &classroom::ResultsEvents::OnEmailNotKept, this,
            [&notifications, reportNotMailed](core::MailOutcome why) {
                notifications.CreatePopup(reportNotMailed(why))
                    ->AddContent(core::TextFieldData::GetText(TextId::ClassResultsNotKept));
            });
    toast(DataSender::Events(), &FeedbackEvents::OnMailSent, TextId::FeedbackThanks);
    connect(&DataSender::Events(), &FeedbackEvents::OnMailFailed, this, [&notifications](core::MailOutcome why) {
        // Header and content change places with the outcome. NotSent puts the connection error in
        // the header and the unsent feedback below it. Refused puts the unsent feedback in the
        // header and FeedbackAddressRefused below it.
        if (why == core::MailOutcome::NotSent) {
            notifications.CreatePopup(core::TextFieldData::GetText(TextId::ConnectionError))
                ->AddContent(core::TextFieldData::GetText(TextId::FeedbackNotMailed));
            // Without this return the same failure would queue a second toast.
            return;
        }
        notifications.CreatePopup(core::TextFieldData::GetText(TextId::FeedbackNotMailed))
            ->AddContent(NotMailed(
                why, {TextId::NoFeedbackAddress, TextId::FeedbackAddressNotValid, TextId::FeedbackAddressRefused}));
    });
}

} // namespace movra::guidance
