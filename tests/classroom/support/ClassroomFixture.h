#pragma once

#include "classroom/flow/QuizOnline.h"
#include "core/remote/IRemoteConfigProvider.h"
#include "tests/classroom/support/Peer.h"
#include "tests/exercises/support/CourseFixture.h"

namespace movra::test {

/// The host's screens and network side, on loopback, without the rest of the application.
class ClassroomFixture : public CourseFixture
{
protected:
    /// Title data that has only the entries given to it.
    struct RemoteConfig : core::IRemoteConfigProvider
    {
        Task<QString> GetTitleData(QString key, bool) override;
        Task<QString> GetCountryCode() override { co_return "DEFAULT"; }
        Task<bool> CheckConnection() override { co_return true; }

        QHash<QString, QString> entries;
    };

    ClassroomFixture();
    ~ClassroomFixture() override;

    /// Opens the lobby on a course that asks "Question 1", "Question 2" and so on, each with "right", "wrong" and
    /// "worse".
    void OpenLobby(int questions = 3);
    Peer& AddStudent(const QString& name);
    Peer& AddTeacher();
    /// Presses Start and lets the countdown pass.
    void StartTest();
    /// Runs a console command.
    static void Run(const QString& command, const QString& arguments = {});

    /// What the visible item of that name shows, its lines joined by blanks.
    QString TextOf(const QString& name) const { return user.VisibleText(user.Find(name)).simplified(); }
    QStringList TextsOf(const QString& name) const;

    RemoteConfig remoteConfig;
    classroom::QuizOnline* quiz = nullptr;
    std::deque<Peer> peers;

private:
    /// Ends before the members above, which its services use.
    Context _hostServices{&context};
};

} // namespace movra::test
