/*
 * Runs the end of a quiz: `Begin` ranks the students, fills the podium and the lists and shows the
 * screen, and `Complete` takes it all down again. Mailing is a path of its own, from the toggle
 * through the address window to `SendMail`. It reads the public `TestResults` and
 * `TestCompletionTime`, not the results given to `Begin`, so the owner must set those separately.
 */
#include "classroom/results/ResultsView.h"

#include "classroom/messaging/IStudentConnector.h"
#include "content/records/LoadedCoursesState.h"
#include "core/settings/ILocalSettings.h"
#include "scene/modes/ModeStarter.h"
#include "ui/mail/SendEmailWindow.h"

namespace movra::classroom {

void ResultsView::Inject(core::ILocalSettings& localSettings, scene::ModeStarter& modeStarter,
                         ui::WindowFactory& windowFactory)
{
    _localSettings = &localSettings;
    _modeStarter = &modeStarter;
    _windowFactory = &windowFactory;
}

void ResultsView::Awake()
{
    connect(_disconnectAll, &ui::Button::Clicked, this, &ResultsView::Complete);
    connect(_sendMail, &ui::Toggle::ValueChanged, this, [this](bool isOn) {
        if (isOn)
            AskForAddress();
    });
    // Connected once for each podium step, so the steps must already be in the list when `Awake`
    // runs.
    for (const ResultsLeaderView* leader : _leaderViews.Live())
        connect(leader, &ResultsLeaderView::OnInfoClick, _resultsListView, &ResultsListView::OpenStudentInfo);
}

void ResultsView::Begin(const ResultsPtr& results, IStudentConnector& studentConnector)
{
    _studentConnector = &studentConnector;
    // Must come before the podium and the lists are filled, as both take their order from here.
    results->SortStudentsByScore();

    const auto& participants = results->ParticipatedStudents();
    // The size is tested first, so a podium with more steps than participants reads nothing past
    // the end. A score of 0 earns no step: scores of 80, 50 and 0 fill two steps and hide the
    // third.
    const auto hasScored = [&](size_t place) {
        return place < participants.size() && participants[place]->GetScore() > 0;
    };
    for (size_t place = 0; ResultsLeaderView * leader : _leaderViews.Live()) {
        leader->Show(hasScored(place));
        if (hasScored(place))
            leader->Init(participants[place]);
        ++place;
    }
    // The students are sorted, so if the first has no points, nobody has.
    _noLeaders = !hasScored(0);
    if (!_noLeaders)
        _resultsListView->Init(results);
    emit Changed();
    setVisible(true);
}

void ResultsView::SendMail(const QString& name, const QString& receiverMail)
{
    if (!TestResults)
        return;
    EmailReport report{.Title = name,
                       .FinishTime = TestCompletionTime,
                       .ReceiverEmail = receiverMail,
                       .Participants = TestResults->ParticipatedStudents()};
    // A course may not be loaded; the report then goes out without its name and category.
    if (const auto& course = _modeStarter->GetCurrentLoadedCourseState()) {
        report.Model = course->CourseData->GetName();
        // Only the first category is reported, and `front` may not be called on an empty list.
        if (const QStringList categories = course->CourseData->GetCategories(); !categories.isEmpty())
            report.Category = categories.front();
    }
    _resultsEmailSender->SendEmail(report);
}

void ResultsView::Complete()
{
    // Needs the connector stored by `Begin`, so this must not be called earlier.
    _studentConnector->DisconnectAll();
    setVisible(false);
    _sendMail->SetIsOn(false);
    _resultsListView->Show(false);
    // Cleared after hiding, and before `OnComplete`, so that listeners find the screen already
    // closed and empty.
    _resultsListView->Clear();
    emit OnComplete();
}

void ResultsView::AskForAddress()
{
    // Shared by the window and the click handler below, so the fields are read as they stand at
    // the click.
    const auto data = std::make_shared<ui::SendEmailData>();
    data->Email = _localSettings->GetResultEmail();
    ui::SendEmailWindow* window = ui::CreateSendMailWindow(*_windowFactory, data);

    // Closing the window without sending turns the toggle off, so that turning it on again opens a
    // new one.
    connect(window, &ui::SendEmailWindow::OnClose, this, [this] { _sendMail->SetIsOn(false); });
    connect(window, &ui::SendEmailWindow::OnSendClick, this, [this, window, data] {
        // Each failed check leaves the window open for another try. The name comes first, so with
        // both fields blank only its error is shown.
        if (data->Name.trimmed().isEmpty())
            return window->ShowNameError("Name should not be empty");
        if (data->Email.trimmed().isEmpty())
            return window->ShowEmailError("Email should not be empty");
        window->disconnect(this); // a second click while it fades sends no second mail
        window->Close();
        // The handler of `OnClose` was disconnected above as well, so the toggle has to be reset
        // here.
        _sendMail->SetIsOn(false);
        SendMail(data->Name, data->Email);
    });
}

} // namespace movra::classroom
