#pragma once

#include "classroom/protocol/Records.h"

#include <optional>

// The catalogue of classroom messages. `TYPE` is a message's name on the wire, and `Fields` lists its keys in wire
// order.
namespace movra::classroom {

/// Host and teacher, both ways: the lobby's settings. A missing part stays as it is.
struct ConnectionSettingsMessage
{
    std::optional<SaveWifiViewModel> WifiModel{};
    std::optional<classroom::TimerModel> TimerModel{};

    static constexpr auto TYPE = "ConnectionSettingsMessage";
    static void Fields(auto& self, auto field)
    {
        field("wifiModel", self.WifiModel);
        field("timerModel", self.TimerModel);
    }
};

/// Host to device: asks for a code, or says what came of it.
struct DeviceAuthorizationRequestMessage
{
    AuthRequestType RequestType{};
    QString Message{};
    int NumOfDigits = 0;

    static constexpr auto TYPE = "DeviceAuthorizationRequestMessage";
    static void Fields(auto& self, auto field)
    {
        field("requestType", self.RequestType);
        field("message", self.Message);
        field("numOfDigits", self.NumOfDigits);
    }
};

/// Device to host: who it is, and the code its user typed.
struct DeviceAuthorizationResponseMessage
{
    QString DeviceID{};
    QString Username{};
    QString DeviceName{};
    QString Code{};

    static constexpr auto TYPE = "DeviceAuthorizationResponseMessage";
    static void Fields(auto& self, auto field)
    {
        field("deviceID", self.DeviceID);
        field("username", self.Username);
        field("deviceName", self.DeviceName);
        field("code", self.Code);
    }
};

/// Reserved; neither side sends it.
struct ExecuteCommandMessage
{
    QString CommandId{};

    static constexpr auto TYPE = "ExecuteCommandMessage";
    static void Fields(auto& self, auto field) { field("commandId", self.CommandId); }
};

/// Reserved; neither side sends it.
struct GenericMessage
{
    QString Text{};

    static constexpr auto TYPE = "GenericMessage";
    static void Fields(auto& self, auto field) { field("text", self.Text); }
};

/// Host to teacher: whether any student has joined.
struct LobbyStateMessage
{
    bool StartButtonEnabled = false;

    static constexpr auto TYPE = "LobbyStateMessage";
    static void Fields(auto& self, auto field) { field("startButtonEnabled", self.StartButtonEnabled); }
};

/// Host to device: the interface texts it asked for.
struct LocalizationSettingsResponseMessage
{
    std::map<int, QString> LabelValues{};

    static constexpr auto TYPE = "LocalizationSettingsResponseMessage";
    static void Fields(auto& self, auto field) { field("labelValues", self.LabelValues); }
};

/// Device to host: asks for interface texts in the host's language.
struct LocalizationSettingsRequestMessage
{
    std::vector<int> LabelIDs{};

    static constexpr auto TYPE = "LocalizationSettingsRequestMessage";
    static void Fields(auto& self, auto field) { field("labelIDs", self.LabelIDs); }
};

/// Student to host: the name to be shown.
struct NameChangeRequestMessage
{
    QString NewName{};

    static constexpr auto TYPE = "NameChangeRequestMessage";
    static void Fields(auto& self, auto field) { field("newName", self.NewName); }
};

/// Host to student: whether the name was free.
struct NameChangeResponseMessage
{
    NameChangeResposeType ResponseType{};
    QString Message{};

    static constexpr auto TYPE = "NameChangeResponseMessage";
    static void Fields(auto& self, auto field)
    {
        field("responseType", self.ResponseType);
        field("message", self.Message);
    }
};

/// Student to host: the chosen option, and the seconds it took.
struct QuizAnswerMessage
{
    QString QuestionText{};
    int AnswerId = 0;
    float TimeSpent = 0;

    static constexpr auto TYPE = "QuizAnswerMessage";
    static void Fields(auto& self, auto field)
    {
        field("questionText", self.QuestionText);
        field("answerId", self.AnswerId);
        field("timeSpent", self.TimeSpent);
    }
};

/// Host to all: the correct option of the current question, or -1 when it has none.
struct QuizCorrectQuestionMessage
{
    int CorrectAnswerId = 0;

    static constexpr auto TYPE = "QuizCorrectQuestionMessage";
    static void Fields(auto& self, auto field) { field("correctAnswerId", self.CorrectAnswerId); }
};

/// Host to teacher: the questions of the test, in asking order.
struct QuizDataMessage
{
    std::vector<QString> Questions{};

    static constexpr auto TYPE = "QuizDataMessage";
    static void Fields(auto& self, auto field) { field("questions", self.Questions); }
};

/// Host to teacher: who has answered the current question.
struct QuizParticipantsMessage
{
    int AnsweredTotal = 0;
    int Total = 0;
    std::vector<QString> AnsweredNames{};

    static constexpr auto TYPE = "QuizParticipantsMessage";
    static void Fields(auto& self, auto field)
    {
        field("answeredTotal", self.AnsweredTotal);
        field("total", self.Total);
        field("answeredNames", self.AnsweredNames);
    }
};

/// Host to all: one question with its options in display order.
struct QuizQuestionMessage
{
    QString QuestionText{};
    std::vector<AnswerOptionModel> AnswerOptions{};
    int Index = 0;
    int Total = 0;
    float TimerInSeconds = 0;

    static constexpr auto TYPE = "QuizQuestionMessage";
    static void Fields(auto& self, auto field)
    {
        field("questionText", self.QuestionText);
        field("answerOptions", self.AnswerOptions);
        field("index", self.Index);
        field("total", self.Total);
        field("timerInSeconds", self.TimerInSeconds);
    }
};

/// Host to student: the student's own result.
struct QuizResultsMessage
{
    int Score = 0;
    float TotalTimeSpent = 0;

    static constexpr auto TYPE = "QuizResultsMessage";
    static void Fields(auto& self, auto field)
    {
        field("score", self.Score);
        field("totalTimeSpent", self.TotalTimeSpent);
    }
};

/// From the host: the quiz starts. From the teacher: start, go on or finish.
struct QuizStateMessage
{
    classroom::QuizState QuizState{};

    static constexpr auto TYPE = "QuizStateMessage";
    static void Fields(auto& self, auto field) { field("quizState", self.QuizState); }
};

/// Host to teacher: every participant's result.
struct QuizTotalStudentResultsMessage
{
    std::vector<StudentTestResult> StudentTestResults{};

    static constexpr auto TYPE = "QuizTotalStudentResultsMessage";
    static void Fields(auto& self, auto field) { field("studentTestResults", self.StudentTestResults); }
};

/// Host to teacher: every asked question with its answer.
struct QuizQuestionResultsMessage
{
    std::vector<Question> Questions{};

    static constexpr auto TYPE = "QuizQuestionResultsMessage";
    static void Fields(auto& self, auto field) { field("questions", self.Questions); }
};

/// Teacher to host: mail the results.
struct SendEmailMessage
{
    QString Name{};
    QString Email{};

    static constexpr auto TYPE = "SendEmailMessage";
    static void Fields(auto& self, auto field)
    {
        field("name", self.Name);
        field("email", self.Email);
    }
};

/// Host to all: the test begins in so many seconds.
struct StartCountDownMessage
{
    float Seconds = 0;

    static constexpr auto TYPE = "StartCountDownMessage";
    static void Fields(auto& self, auto field) { field("seconds", self.Seconds); }
};

/// Reserved; neither side sends it.
struct StartQuizMessage
{
    static constexpr auto TYPE = "StartQuizMessage";
    static void Fields(auto&, auto) {}
};

} // namespace movra::classroom
