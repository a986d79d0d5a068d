#pragma once

#include "classroom/model/QuizOnlineData.h"
#include "classroom/model/Results.h"

#include <QColor>
#include <QObject>

namespace movra::classroom {

class QuizOnline;

/// The seam between the host's screens and the network side: the screens' events under one roof, and the commands that
/// the teacher's device may give. The queries and commands need `Bind` first.
class QuizOnlineCommunicator : public QObject
{
    Q_OBJECT

public:
    void Bind(QuizOnline& quiz);

    int GetTimerSeconds() const;
    QString GetNetworkLogin() const;
    QString GetNetworkPassword() const;
    bool GetNetworkSaveMode() const;
    const QList<QColor>& GetAnswerColors() const;

    // These four raise no change event.
    void SetData(const QuizDataPtr& data);
    void SetTimer(int seconds);
    void SetNetworkInfo(const QString& login, const QString& password);
    void SetNetworkSaveMode(bool save);

    /// Mails the results of the last test, if there was one.
    void SendEmail(const QString& name, const QString& email);
    /// Acts only in the lobby.
    void CompleteLobby();
    // These two act only during the test, and keep the current question in the results.
    void SkipQuestion();
    void CompleteTest();

signals:
    void OnGlobalBegin();
    void OnGlobalAbort();
    void OnGlobalComplete();
    void OnLobbyBegin();
    void OnLobbyComplete(int seconds);
    void OnLobbyAbort();
    void OnCountDownBegin(double seconds);
    void OnCountDownComplete();
    void OnTestBegin(const movra::classroom::QuizDataPtr& data);
    void OnTestComplete(const movra::classroom::ResultsPtr& results);
    void OnCorrectAnswerShow();
    void OnNewQuestionAsk(const movra::classroom::ExercisePtr& question);
    void OnResultsComplete();
    void OnTimerChange(int seconds);
    void OnNetworkInfoChange(const QString& name, const QString& password);
    void OnNetworkInfoSaveChange(bool save);

private:
    QuizOnline* _quiz = nullptr;
};

} // namespace movra::classroom
