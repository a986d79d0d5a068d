/*
 * Fills in the question window as a user would and checks when it allows saving and what it then
 * sends out. The result arrives through a signal shared by all question windows, and the fixture
 * keeps the last one in saved. The final test shows a single answer item without the window.
 */
#include "slides/questions/AnswerOptionItem.h"
#include "slides/questions/QuestionCreationWindow.h"
#include "tests/ui/support/InterfaceFixture.h"

namespace movra::slides {
namespace {

using namespace test;

class QuestionWindow : public InterfaceFixture
{
protected:
    QuestionWindow()
    {
        // The stage is the context object, so the connection ends with it and does not outlive the
        // test.
        QObject::connect(&QuestionCreationWindow::Events(), &QuestionCreationEvents::OnDataChange, &stage,
                         [this](const QuestionData& question) { saved = question; });
    }

    // Text is added to what the field already holds: "Old" filled with " and new" becomes "Old and
    // new".
    void Fill(const QString& field, const QString& text)
    {
        user.Click(field);
        user.Type(text);
    }

    bool CanSave() { return Get<ui::Button>("saveQuestion").IsInteractable(); }

    std::optional<QuestionData> saved;
};

TEST_F(QuestionWindow, SavingNeedsAQuestionDifferentAnswersAndAMark)
{
    CreateQuestionCreationWindow(Windows(), {});
    Fill("questionText", "Q");
    Fill("answer1", "a");
    Fill("answer2", "b");
    EXPECT_FALSE(CanSave() || user.Sees("deleteAnswer2"));
    user.Click("correct2");
    EXPECT_TRUE(CanSave());

    user.Click("addAnswer");
    user.Click("addAnswer");
    // Four answers are the limit, so the add button disappears, and the two empty ones block
    // saving.
    EXPECT_FALSE(CanSave() || user.Sees("addAnswer"));
    EXPECT_TRUE(Get<ui::Toggle>("correct2").IsOn());
    Fill("answer3", "c");
    Fill("answer4", "a");
    // The fourth answer repeats the first; typing "d" turns it into "ad" and makes it different.
    EXPECT_FALSE(CanSave());
    user.Type("d");
    user.Click("correct3");
    // Deleting the marked answer removes the mark instead of passing it on. "ad" moves up to third
    // place and has to be marked anew.
    user.Click("deleteAnswer3");
    EXPECT_FALSE(CanSave());
    EXPECT_TRUE(user.Sees("addAnswer"));
    user.Click("correct3");
    user.Click("saveQuestion");
    EXPECT_EQ(saved, QuestionData(QuestionType::SelectOne, "Q", {"a", "b", "ad"}, "ad"));
}

TEST_F(QuestionWindow, ChangingTheTypeKeepsTheQuestionAndDropsAStaleMark)
{
    CreateQuestionCreationWindow(Windows(), {QuestionType::SelectOne, "Old", {"a", "b", "c"}, "c"});
    EXPECT_TRUE(CanSave());
    Fill("questionText", " and new");
    user.Click("trueFalse");
    EXPECT_FALSE(CanSave() || user.Sees("addAnswer") || user.Sees("answer3"));
    // The answers of this type are fixed, so the typed text does not reach the saved question.
    Fill("answer1", "ignored");
    user.Click("correct2");
    user.Click("saveQuestion");
    EXPECT_EQ(saved, QuestionData(QuestionType::TrueFalse, "Old and new", {"True", "False"}, "False"));
}

TEST_F(QuestionWindow, ANumberedOptionGivesItsAnswer)
{
    auto* item = static_cast<AnswerOptionItem*>(ShowTemplate("slides/questions/AnswerNumber.qml"));
    QString clicked;
    QObject::connect(item, &AnswerOptionItem::OnClick, item, [&](const QString& answer) { clicked = answer; });
    item->setProperty("colors", QVariant::fromValue(QList<QColor>{Qt::red, Qt::blue}));
    // Numbers count from 1 and colours from 0, so number 2 takes the second colour, blue.
    item->Init("Valve", 2);
    user.Click("2");
    EXPECT_EQ(clicked, "Valve");
    EXPECT_EQ(item->NumberColor(), Qt::blue);
}

} // namespace
} // namespace movra::slides
