#include "classroom/graphs/GraphDrawer.h"
#include "classroom/graphs/Interpolation.h"
#include "classroom/roles/RemoteConnectionView.h"
#include "classroom/test/StatusSidePanel.h"
#include "classroom/widgets/MyCounter.h"
#include "classroom/widgets/TextWidgets.h"
#include "tests/classroom/support/MadeUpResults.h"
#include "tests/ui/support/InterfaceFixture.h"

#include <gmock/gmock.h>

namespace movra::classroom {
namespace {

using namespace test;
using testing::DoubleNear;
using testing::ElementsAre;

class ClassroomViews : public InterfaceFixture
{
protected:
    template <class View> View& Make(const QString& name)
    {
        return *static_cast<View*>(ShowTemplate("classroom/" + name + ".qml"));
    }
    QString Shown() const { return user.VisibleText().simplified(); }
};

TEST(Interpolation, FollowsTheNaturalCubicSpline)
{
    const auto [xs, ys] = Interpolation::Interpolate1D({0, 10}, {0, 10}, 3);
    EXPECT_THAT(xs, ElementsAre(0, DoubleNear(5, 1e-9), 10));
    EXPECT_THAT(ys, ElementsAre(0, DoubleNear(5, 1e-9), 10));
    // Through these points the spline is 1.5 x - 0.5 x³ up to its peak, and the mirror image after it.
    EXPECT_THAT(Interpolation::Interpolate({0, 1, 2}, {0, 1, 0}, {0.5, 1.5}), testing::Each(DoubleNear(0.6875, 1e-9)));
    EXPECT_THROW(Interpolation::Interpolate1D({0, 1}, {0}, 2), Error);
}

TEST_F(ClassroomViews, TheGraphsShowScoresAndShares)
{
    auto& drawer = Make<GraphDrawer>("graphs/GraphDrawer");
    const LineGraph& line = *drawer.findChild<LineGraph*>();
    EXPECT_THAT(line.Bins({{100, 2}, {50, 1}}, 3), ElementsAre(QPointF(0, 0), QPointF(300, 200), QPointF(600, 400)));
    EXPECT_THAT(LineGraph::SimpleMovingAverage({{0, 0}, {2, 4}, {4, 0}}, 3),
                ElementsAre(QPointF(0, 0), QPointF(1, 2), QPointF(3, 2)));

    drawer.DraStudentsGraph(Results({}));
    EXPECT_FALSE(user.Sees("dotConnection"));
    const auto results = MakeResults({{"a", "++"}, {"b", "++"}, {"c", "-+"}});
    drawer.DraStudentsGraph(*results);
    drawer.DrawQuestionsGraph(*results);
    ASSERT_TRUE(RunUntil([&] { return user.CentreOf(user.Find("1")).x() > user.CentreOf(user.Find("0")).x(); }));

    EXPECT_EQ(user.FindAll("dotConnection").size(), 99);
    const auto fill = line.property("background").value<QImage>();
    EXPECT_EQ(fill.pixelColor(300, 150).alpha(), 0);
    EXPECT_GT(fill.pixelColor(300, 250).alpha(), fill.pixelColor(300, 350).alpha());
    const auto& bars = drawer.findChild<BarGraph*>()->Bars();
    EXPECT_NEAR(bars.at(0)->Drop(), 0.34 * 370, 1e-6);
    EXPECT_EQ(bars.at(1)->Drop(), 0);

    drawer.Clear();
    Frames();
    EXPECT_FALSE(user.Sees("dotConnection") || user.Sees("0"));
}

TEST_F(ClassroomViews, TheNumberFieldWrapsAround)
{
    auto& counter = Make<MyCounter>("widgets/MyCounter");
    user.Click("countDown");
    EXPECT_TRUE(user.Sees("59"));
    user.Click("countUp");
    for (const auto& [typed, shown] : {std::pair{"75", "15"}, {"x", "15"}, {"-1", "59"}}) {
        user.Click(counter.findChild<ui::InputField*>());
        user.Key(Qt::Key_A, Qt::ControlModifier);
        user.Type(typed);
        user.Key(Qt::Key_Return);
        EXPECT_TRUE(user.Sees(shown)) << typed;
    }
}

TEST_F(ClassroomViews, AStatusLastsTenSecondsFromTheLastMessage)
{
    auto& status = Make<StatusView>("widgets/StatusView");
    status.SetSuccessMessage("Connected");
    Advance(8);
    status.SetWarningMessage("Lost");
    Advance(8);
    EXPECT_EQ(Shown(), "Lost");
    Advance(3);
    EXPECT_EQ(Shown(), "");
}

TEST_F(ClassroomViews, TheSmallDisplaysShowWhatTheyAreGiven)
{
    auto& panel = Make<StatusSidePanel>("test/StatusSidePanel");
    panel.PlayTimer();
    panel.UpdateQuestionView(2, 5);
    panel.IncrementCorrect();
    panel.IncrementCorrect();
    panel.IncrementIncorrect();
    Make<CounterView>("widgets/CounterView").Decrement();
    Make<CommandButtonView>("widgets/CommandButtonView").SetText("Pause", "Stops");
    Make<BuildLogger>("widgets/BuildLogger").AddText("<b>line");
    Advance(61.2);
    for (const char* text : {"01:01", "2/5", "2 correct", "1 incorrect", "-1", "Pause", "Stops", "\n<b>line"})
        EXPECT_TRUE(user.Sees(text)) << text;

    panel.Reset();
    Advance(2);
    EXPECT_TRUE(user.Sees("00:00") && user.Sees("0 correct"));
}

TEST_F(ClassroomViews, TheQuizChooserFoldsAtAChoiceOrWhenTheFocusLeaves)
{
    ShowTemplate("classroom/lobby/QuizToggleOld.qml");
    user.Click("chooseQuiz");
    const QPoint choice = user.CentreOf(user.Find("With the class"));
    user.Press(choice);
    Advance(0.3);
    EXPECT_TRUE(user.Sees("With the class"));
    user.Release(choice);
    EXPECT_FALSE(user.Sees("With the class"));

    user.Click("chooseQuiz");
    user.Click(QPoint(900, 600));
    Advance(0.2);
    EXPECT_FALSE(user.Sees("With the class"));
}

TEST_F(ClassroomViews, TheRolePanelWaitsForARoleAndListsDevicesById)
{
    auto& panel = Make<RemoteConnectionView>("roles/RemoteConnectionView");
    QStringList events;
    QObject::connect(&panel, &RemoteConnectionView::OnWaitForConnectionStartEvent,
                     [&](const QString& role) { events << role; });
    QObject::connect(&panel, &RemoteConnectionView::OnWaitForConnectionEndEvent, [&] { events << "back"; });
    user.Click("Connect a device");
    panel.SetRoles({"Student", "Teacher"});
    user.Click("Connect a device");
    panel.SetConnectionCode("417");
    EXPECT_TRUE(user.Sees("417"));
    user.Click("Back");
    EXPECT_THAT(events, ElementsAre("Student", "back"));

    EXPECT_THROW(panel.AddConnectionName("", "a"), Error);
    for (const char* id : {"a", "b", "c"})
        panel.AddConnectionName("Anna", id);
    for (const char* id : {"b", "unknown"})
        panel.RemoveConnectionName(id);
    EXPECT_TRUE(RunUntil([&] { return user.FindAll("Anna").size() == 2; }));
}

} // namespace
} // namespace movra::classroom
