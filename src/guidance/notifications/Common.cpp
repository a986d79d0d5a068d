#include "guidance/notifications/Common.h"

#include "catalog/favorites/TextIds.h"
#include "catalog/menu/CatalogEvents.h"
#include "classroom/mail/ResultsEmailSender.h"
#include "classroom/results/TextIds.h"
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

Common::Common(Notifications& notifications)
{
    const auto toast = [&](auto& source, auto event, int textId) {
        connect(&source, event, this,
                [&notifications, textId] { notifications.CreatePopup(core::TextFieldData::GetText(textId)); });
    };
    toast(exercises::Trial::Events(), &exercises::TrialEvents::OnBegin, TextId::ExerciseBegan);
    toast(exercises::Trial::Events(), &exercises::TrialEvents::OnEnd, TextId::ExerciseEnded);
    toast(exercises::QuizTest::Events(), &exercises::QuizEvents::OnMultiQuestionEnd, TextId::ExerciseEnded);
    toast(ui::BugReportController::Events(), &ui::BugReportEvents::OnNoInternetConnection, TextId::ConnectionError);
    toast(ui::BugReportController::Events(), &ui::BugReportEvents::OnBugReportSent, TextId::BugReportSent);
    toast(classroom::ResultsEvents::Instance(), &classroom::ResultsEvents::OnEmailSent, TextId::ClassResultsMailed);
    toast(slides::SlidesLoader::Events(), &slides::SlidesLoaderEvents::OnSlidesSave, TextId::PresentationSaved);
    toast(catalog::CatalogEvents::Instance(), &catalog::CatalogEvents::FavoritesIntegrated, TextId::FavoritesMoved);

    using exercises::ReportEvents;
    const auto report = [&](auto event, int headerId, auto content) {
        connect(&exercises::PdfTrialListener::Events(), event, this,
                [&notifications, headerId, content](const QString& folder) {
                    notifications.CreatePopup(core::TextFieldData::GetText(headerId))->AddContent(content(folder));
                });
    };
    report(&ReportEvents::OnMailFailed, TextId::ConnectionError, [](const QString& folder) {
        // Set apart, the path reads from left to right also in a sentence that runs from right to left.
        const QString isolated = QChar(0x2066) + folder + QChar(0x2069);
        return core::TextFieldData::GetText(TextId::ReportSavedIn).replace("{0}", isolated);
    });
    report(&ReportEvents::OnNotOpened, TextId::ReportSaved, [](const QString& folder) { return folder; });
    connect(&classroom::ResultsEvents::Instance(), &classroom::ResultsEvents::OnEmailNotKept, this, [&notifications] {
        notifications.CreatePopup(core::TextFieldData::GetText(TextId::ConnectionError))
            ->AddContent(core::TextFieldData::GetText(TextId::ClassResultsNotKept));
    });
    connect(&DataSender::Events(), &FeedbackEvents::OnMailFailed, this, [&notifications] {
        notifications.CreatePopup(core::TextFieldData::GetText(TextId::ConnectionError))
            ->AddContent(core::TextFieldData::GetText(TextId::FeedbackNotMailed));
    });
}

} // namespace movra::guidance
