#include "tests/classroom/support/ClassroomFixture.h"

#include "classroom/flow/HostServices.h"
#include "core/console/Command.h"
#include "core/settings/DynamicResolutionSettings.h"
#include "core/settings/LocalSettings.h"
#include "platform/runtime/Ownership.h"

namespace movra::test {

Task<QString> ClassroomFixture::RemoteConfig::GetTitleData(QString key, bool)
{
    if (!entries.contains(key))
        throw core::KeyNotFoundError(key);
    co_return entries[key];
}

ClassroomFixture::ClassroomFixture()
{
    system.localNetwork.ConnectWifi();
    context.Bind<core::DynamicResolutionSettings>();
    context.Bind<core::ILocalSettings, core::LocalSettings>();
    _hostServices.BindInstance<core::IRemoteConfigProvider>(remoteConfig);
    classroom::BindHostServices(_hostServices);
    _hostServices.Build();
    quiz = static_cast<classroom::QuizOnline*>(
        stage.Instantiate("classroom/flow/QuizOnline.qml", stage.SceneLayer(), _hostServices));
    Frames();
}

ClassroomFixture::~ClassroomFixture()
{
    DestroyNow(quiz);
}

void ClassroomFixture::OpenLobby(int questions)
{
    std::vector<content::QuestionData> lastFirst;
    for (int number = questions; number > 0; --number)
        lastFirst.push_back({.type = "question",
                             .question = QString("Question %1").arg(number),
                             .answer = "right",
                             .options = {"wrong", "right", "worse"}});
    OpenCourse(lastFirst);
    quiz->Begin();
    Frames(2);
}

Peer& ClassroomFixture::AddStudent(const QString& name)
{
    peers.emplace_back().JoinAsStudent(TextOf("studentCode"), name);
    return peers.back();
}

Peer& ClassroomFixture::AddTeacher()
{
    peers.emplace_back().EnterCode(TextOf("teacherCode"));
    return peers.back();
}

void ClassroomFixture::StartTest()
{
    user.Click("startQuiz");
    Advance(3.1);
}

void ClassroomFixture::Run(const QString& command, const QString& arguments)
{
    if (!core::Command::Find(command)->Invoke(arguments))
        throw std::logic_error("Wrong arguments for " + command.toStdString());
    Frames();
}

QStringList ClassroomFixture::TextsOf(const QString& name) const
{
    QStringList texts;
    for (QQuickItem* item : user.FindAll(name))
        texts.prepend(user.VisibleText(item).simplified());
    return texts;
}

} // namespace movra::test
