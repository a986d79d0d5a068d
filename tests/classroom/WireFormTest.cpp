#include "classroom/protocol/WireForm.h"
#include "tests/platform/support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace movra::classroom {
namespace {

/// The examples below write the tag as "@" and the empty headers as "…".
QByteArray Expand(QByteArray text)
{
    return text.replace("…", R"("Headers":{"$type":"Map<string:string>@"})").replace("@", ", Movra.Classroom");
}

TEST(WireForm, WritesAndReadsTheDocumentedForm)
{
    NetworkMessage notice = DeviceAuthorizationRequestMessage{AuthRequestType::NotifySuccess, ""};
    notice.Headers["isAdmin"] = "true";
    const std::pair<NetworkMessage, const char*> cases[] = {
        {StartQuizMessage{}, R"({"$type":"StartQuizMessage@",…})"},
        {notice, R"({"$type":"DeviceAuthorizationRequestMessage@","requestType":1,"message":"","numOfDigits":0,)"
                 R"("Headers":{"$type":"Map<string:string>@","isAdmin":"true"}})"},
        {notice.Clone(),
         R"({"$type":"DeviceAuthorizationRequestMessage@","requestType":1,"message":"","numOfDigits":0,…})"},
        {GenericMessage{}, R"({"$type":"GenericMessage@","text":null,…})"},
        {QuizAnswerMessage{"Где?", 2, 0.1f},
         R"({"$type":"QuizAnswerMessage@","questionText":"Где?","answerId":2,"timeSpent":0.1,…})"},
        {ConnectionSettingsMessage{.TimerModel = TimerModel::FromSeconds(125)},
         R"({"$type":"ConnectionSettingsMessage@","wifiModel":null,)"
         R"("timerModel":{"$type":"RemoteControl.Areas.TeacherLobby.TimerModel@","minutes":2,"seconds":5},…})"},
        {LocalizationSettingsResponseMessage{{{5058, "T"}, {5060, "S"}}},
         R"({"$type":"LocalizationSettingsResponseMessage@","labelValues":{"$type":"Map<int:string>@","5058":"T","5060":"S"},…})"},
        {QuizQuestionMessage{"Q", {{2, 1, "A", {1, 0.5, 0, 1}}}, 3, 5, 60},
         R"({"$type":"QuizQuestionMessage@","questionText":"Q","answerOptions":{)"
         R"("$type":"RemoteControl.Areas.StudentQuiz.AnswerOptionModel[]@","$values":[{)"
         R"("$type":"RemoteControl.Areas.StudentQuiz.AnswerOptionModel@","id":2,"index":1,"text":"A",)"
         R"("color":{"$type":"float[]@","$values":[1.0,0.5,0.0,1.0]}}]},"index":3,"total":5,"timerInSeconds":60.0,…})"},
    };
    for (const auto& [message, form] : cases) {
        EXPECT_EQ(WriteMessage(message), Expand(form));
        EXPECT_EQ(WriteMessage(ReadMessage(Expand(form)).value()), Expand(form));
    }
}

TEST(WireForm, KnowsEveryClassOfTheCatalogue)
{
    static_assert(std::variant_size_v<MessageBody> == 22);
    []<size_t... Index>(std::index_sequence<Index...>)
    {
        for (const MessageBody& body : {MessageBody(std::in_place_index<Index>)...})
            EXPECT_EQ(ReadMessage(WriteMessage(body)).value().Body.index(), body.index());
    }
    (std::make_index_sequence<22>());
}

TEST(WireForm, IgnoresUnknownKeysAndDefaultsMissingOnes)
{
    const auto message = ReadMessage(Expand(R"({"$type":"QuizAnswerMessage@","extra":[1],"answerId":3})")).value();
    EXPECT_EQ(message.As<QuizAnswerMessage>()->AnswerId, 3);
    EXPECT_EQ(message.As<QuizAnswerMessage>()->TimeSpent, 0);
    EXPECT_TRUE(message.Headers.empty());
}

TEST(WireForm, DropsWhatIsNoMessageWithoutLoggingIt)
{
    const QByteArray payloads[] = {
        "",
        "secret",
        "\xff\xfe secret",
        R"(["secret"])",
        R"({"password":"secret"})",
        R"({"$type":7,"text":"secret"})",
        R"({"text":"secret","$type":"GenericMessage@"})",
        R"({"$type":"GenericMessage, Other","text":"secret"})",
        R"({"$type":"NetworkMessage@","text":"secret"})",
        R"({"$type":"RemoteControl.Areas.TeacherLobby.SaveWifiViewModel@","password":"secret"})",
        R"({"$type":"ConnectionSettingsMessage@","wifiModel":{"$type":"Process@","password":"secret"}})",
        R"({"$type":"QuizAnswerMessage@","answerId":"secret"})",
        R"({"$type":"QuizAnswerMessage@","answerId":99999999999})",
        R"({"$type":"QuizDataMessage@","questions":{"$type":"string[]@","$values":"secret"}})",
        R"({"$type":"LocalizationSettingsResponseMessage@","labelValues":{"$type":"Map<int:string>@","secret":""}})",
        QByteArray(20000, '['),
    };
    for (const QByteArray& payload : payloads)
        EXPECT_FALSE(ReadMessage(Expand(payload))) << payload.constData();
    EXPECT_EQ(test::CountLogged("unreadable message"), std::ssize(payloads));
    EXPECT_EQ(test::CountLogged("secret"), 0);
}

} // namespace
} // namespace movra::classroom
