#pragma once

#include "tests/classroom/support/Peer.h"
#include "tests/journeys/support/Catalogue.h"
#include "tests/journeys/support/Samples.h"
#include "tests/journeys/support/Steps.h"

namespace movra::test {

/// A teacher's lesson with the engine: the steps that the journeys of a school day share. Below an `Examinee`.
template <class Base> class Lesson : public Base
{
protected:
    using Base::user;

    static constexpr auto ENGINE = "Four-stroke engine";
    static QString ReportsFolder() { return TempPath("Class 7b"); }

    void OpenEngine(const QString& modeButton)
    {
        user().Click(Tile(user(), ENGINE));
        user().Click(modeButton);
        this->WaitForCourse(Sample::Engine);
    }

    void LeaveCourse()
    {
        user().Click("globalClose");
        this->WaitForScene("Main menu");
    }

    /// Leaves a course with answers, saves them without a mail and signs the report.
    void SaveReport()
    {
        user().Click("globalClose");
        this->Answer("Yes");
        user().Find("sendButton");
        user().Click(QPoint(640, 690));
        this->SignReport("Anna", "7b");
    }

    /// In the engine's animation mode: Anna answers right and Ben wrong, the teacher's device ends the quiz, and the
    /// results are on the board.
    void PlayAQuiz(Peer& anna, Peer& ben, Peer& teacher)
    {
        OpenLobby(user());
        anna.JoinAsStudent(TextOf(user(), "studentCode"), "Anna");
        ben.JoinAsStudent(TextOf(user(), "studentCode"), "Ben");
        teacher.EnterCode(TextOf(user(), "teacherCode"));
        user().Click("startQuiz");

        anna.Answer(anna.Next<classroom::QuizQuestionMessage>(), "Flywheel");
        ben.Answer(ben.Next<classroom::QuizQuestionMessage>(), "Connecting rod");
        user().Find("correctMark");
        teacher.Send(classroom::QuizStateMessage{classroom::QuizState::Finish});
        EXPECT_GT(ben.Next<classroom::QuizResultsMessage>().Score, anna.Next<classroom::QuizResultsMessage>().Score);
        user().Find("Ben", user().Find("place1"));
    }
};

} // namespace movra::test
