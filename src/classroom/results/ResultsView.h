#pragma once

#include "classroom/mail/ResultsEmailSender.h"
#include "classroom/results/ResultsLeaderView.h"
#include "classroom/results/ResultsListView.h"
#include "ui/util/ObjectList.h"

namespace movra::core {
class ILocalSettings;
}
namespace movra::scene {
class ModeStarter;
}
namespace movra::ui {
class WindowFactory;
}

namespace movra::classroom {

class IStudentConnector;

/// The last screen of a classroom quiz: the podium, the full lists and the mail.
class ResultsView : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ResultsViewBase)
    MOVRA_INJECT(Widget)
    /// First place first.
    Q_PROPERTY(QQmlListProperty<movra::classroom::ResultsLeaderView> leaderViews READ LeaderViews)
    Q_PROPERTY(movra::classroom::ResultsListView* resultsListView MEMBER _resultsListView)
    Q_PROPERTY(movra::classroom::ResultsEmailSender* resultsEmailSender MEMBER _resultsEmailSender)
    Q_PROPERTY(movra::ui::Button* disconnectAll MEMBER _disconnectAll)
    Q_PROPERTY(movra::ui::Toggle* sendMail MEMBER _sendMail)
    Q_PROPERTY(bool noLeaders MEMBER _noLeaders NOTIFY Changed)

public:
    static ResultsEvents& Events() { return ResultsEvents::Instance(); }

    void Inject(core::ILocalSettings& localSettings, scene::ModeStarter& modeStarter, ui::WindowFactory& windowFactory);

    /// Sorts the results.
    void Begin(const ResultsPtr& results, IStudentConnector& studentConnector);
    /// Mails `TestResults` under that name, also after this screen has closed. Without results it does nothing.
    void SendMail(const QString& name, const QString& receiverMail);
    /// Disconnects every device and ends the quiz.
    void Complete();

    QQmlListProperty<ResultsLeaderView> LeaderViews() { return _leaderViews.Property(this); }

    ResultsPtr TestResults;
    QDateTime TestCompletionTime;

signals:
    void OnComplete();

protected:
    void Awake() override;

private:
    void AskForAddress();

    core::ILocalSettings* _localSettings = nullptr;
    scene::ModeStarter* _modeStarter = nullptr;
    ui::WindowFactory* _windowFactory = nullptr;
    ui::ObjectList<ResultsLeaderView> _leaderViews;
    ResultsListView* _resultsListView = nullptr;
    ResultsEmailSender* _resultsEmailSender = nullptr;
    ui::Button* _disconnectAll = nullptr;
    ui::Toggle* _sendMail = nullptr;
    bool _noLeaders = false;
    IStudentConnector* _studentConnector = nullptr;
};

} // namespace movra::classroom
