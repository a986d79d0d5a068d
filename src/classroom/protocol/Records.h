#pragma once

#include <QColor>
#include <QString>

#include <map>
#include <vector>

// The records inside classroom messages. `TYPE` is a record's name on the wire, and `Fields` lists its keys in wire
// order.
namespace movra::classroom {

enum class AuthRequestType { SimpleRequest, NotifySuccess, NotifyError };
enum class NameChangeResposeType { Success, AlreadyExists };
enum class QuizState { Start, NextQuestion, Finish };

/// The classroom's Wi-Fi network, and whether the host remembers it.
struct SaveWifiViewModel
{
    QString Name{};
    QString Password{};
    bool Save = false;

    /// For diagnostics; never holds the password.
    QString ToString() const;

    static constexpr auto TYPE = "RemoteControl.Areas.TeacherLobby.SaveWifiViewModel";
    static void Fields(auto& self, auto field)
    {
        field("name", self.Name);
        field("password", self.Password);
        field("save", self.Save);
    }
};

/// The time to answer one question.
struct TimerModel
{
    int Minutes = 0;
    int Seconds = 0;

    static TimerModel FromSeconds(int total) { return {total / 60, total % 60}; }
    int TotalSeconds() const;

    static constexpr auto TYPE = "RemoteControl.Areas.TeacherLobby.TimerModel";
    static void Fields(auto& self, auto field)
    {
        field("minutes", self.Minutes);
        field("seconds", self.Seconds);
    }
};

/// One option of a question: its key, its position from 1, its text and its colour.
struct AnswerOptionModel
{
    int Id = 0;
    int Index = 0;
    QString Text{};
    std::vector<float> Rgba{};

    QColor Color() const;
    void SetColor(const QColor& color);

    static constexpr auto TYPE = "RemoteControl.Areas.StudentQuiz.AnswerOptionModel";
    static void Fields(auto& self, auto field)
    {
        field("id", self.Id);
        field("index", self.Index);
        field("text", self.Text);
        field("color", self.Rgba);
    }
};

/// One participant's final result. `CorrectAnswers` is keyed by the position of the answer, not of the question.
struct StudentTestResult
{
    QString Name{};
    float Score = 0;
    float TimeInSeconds = 0;
    std::map<int, bool> CorrectAnswers{};

    static constexpr auto TYPE = "RemoteControl.Areas.TeacherResults.StudentTestResult";
    static void Fields(auto& self, auto field)
    {
        field("name", self.Name);
        field("score", self.Score);
        field("timeInSeconds", self.TimeInSeconds);
        field("correctAnswers", self.CorrectAnswers);
    }
};

/// An asked question with the text of its correct answer.
struct Question
{
    QString QuestionText{};
    QString AnswerText{};

    static constexpr auto TYPE = "RemoteControl.Areas.TeacherResults.Question";
    static void Fields(auto& self, auto field)
    {
        field("questionText", self.QuestionText);
        field("answerText", self.AnswerText);
    }
};

} // namespace movra::classroom
