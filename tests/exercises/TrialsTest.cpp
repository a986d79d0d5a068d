/*
 * Plays the assembly, select and label exercises with simulated mouse input on a small model and
 * checks the events they send. Parts and their names are set up first, then the exercise begins,
 * and TakeEvents returns what has happened since it was last called. "first" marks an answer that
 * is scored, "any" each answer given, and "next", "complete" and "end" the progress. Positions in
 * the world are turned into pixels with PixelOf, so the camera decides where a drag lands.
 */
#include "exercises/assembly/TrialAssembly.h"
#include "exercises/labels/TrialLabels.h"
#include "exercises/select/TrialSelect.h"
#include "exercises/trials/WorldObjectToUi.h"
#include "platform/world/Collider.h"
#include "study/sockets/SocketController.h"
#include "tests/exercises/support/TrialFixture.h"

namespace movra::exercises {
namespace {

using namespace test;
using Events = QStringList;

constexpr char ASSEMBLY[] = "TrialAssembly { id: trial; content: Item { parent: trial; visible: false } }";
constexpr char SELECT[] = "SelectPanel {}";
constexpr char LABELS[] = "LabelsPanel {}";

class TrialsTest : public TrialFixture
{
protected:
    void BeginAssembly()
    {
        Begin(ASSEMBLY, TrialAssembly::Answers());
        manualAssembly.SetEnabledManualAssembly(true);
    }

    // Drags a piece to the pixel of a world position, then waits until a snap has finished and a
    // few frames have passed, so that the events of the release are there to read.
    void Move(const Node* piece, const Vec3& to)
    {
        user.Drag(PixelOf(piece->Position()), PixelOf(to));
        Advance(study::SocketController::SNAP_DURATION);
        Frames(3);
    }

    void BeginLabels()
    {
        Begin(LABELS, TrialLabels::Answers());
        Advance(6s);
    }

    void DropLabel(const QString& name, QPoint on) { user.Drag(user.CentreOf(user.Find(name)), on); }
    // Changes the course record, not the node, so it has to come before the exercise begins. The
    // index follows the order of the AddPart calls.
    void Rename(int part, const QString& name) { course->Objects->objectsStructure[part].name = name; }
};

TEST_F(TrialsTest, AssemblyScoresFirstReleasesAndCountsAnObjectListedTwiceOnce)
{
    Node* a = AddPart("A", {-2, 0, 0});
    Node* b = AddPart("B", {2, 0, 0});
    // Lists B a second time; the total must still be 2.
    course->Objects->objectsStructure.push_back(course->Objects->objectsStructure.back());
    BeginAssembly();
    EXPECT_EQ(trial->GetTotalQuestionsCount(), 2);

    // Two units from the socket is out of reach, so the answer is empty. It uses up the scored
    // attempt and counts as progress.
    Move(a, {-2, 2, 0});
    EXPECT_EQ(TakeEvents(), Events({"first A=", "next", "any A="}));
    // 0.2 from the socket is close enough to snap. This is a later attempt, so only "any" is sent,
    // and the piece is locked until the exercise ends.
    Move(a, {-2, 0.2, 0});
    EXPECT_EQ(TakeEvents(), Events({"any A=A"}));
    EXPECT_FALSE(a->GetComponent<study::SocketController>()->IsDraggaable());

    Move(b, {2, 2, 0});
    EXPECT_EQ(TakeEvents(), Events({"first B=", "complete", "end", "any B="}));
    EXPECT_TRUE(a->GetComponent<study::SocketController>()->IsDraggaable());
}

TEST_F(TrialsTest, ANestedPieceIsAnsweredWithItsParentOnlyWhenItIsThenInItsSocket)
{
    Node* parent = AddPart("Parent", {-2, 0, 0});
    AddPart("Fixed", {0, -1, 0}, 0.5, parent);
    Node* loose = AddPart("Loose", {1, 0, 0}, 0.5, parent);
    BeginAssembly();
    // Loose was added at x 1, so at 4 it is out of its socket, while Fixed stays in its own.
    loose->SetLocalPosition({4, 0, 0});
    manualAssembly.SetSocketIsAttached(false);

    // Away from its socket the parent is answered alone, although Fixed is still in place beneath
    // it.
    Move(parent, {-2, 2, 0});
    EXPECT_EQ(TakeEvents(), Events({"first Parent=", "next", "any Parent="}));
    // Once the parent snaps, Fixed is answered along with it; Loose is not, and remains an open
    // question.
    Move(parent, {-2, 0.2, 0});
    EXPECT_EQ(TakeEvents(), Events({"any Parent=Parent", "first Fixed=Fixed", "next", "any Fixed=Fixed"}));
}

TEST_F(TrialsTest, GhostsStopAfterThreeRightAnswersUntilTheEnd)
{
    std::vector<Node*> pieces;
    for (int index = 0; index < 5; ++index)
        pieces.push_back(AddPart(QString("P%1").arg(index), {1.5 * (index - 2), 0, 0}, 0.8));
    BeginAssembly();
    // Grips a piece, drags it 40 pixels and compares the number of renderers before and during the
    // drag, since a ghost adds at least one. The release so near the socket is a right answer, and
    // the second of waiting lets it land before the next piece.
    const auto showsGhost = [&](const Node* piece) {
        const auto before = world.FindComponents<Renderer>().size();
        const QPoint grip = PixelOf(piece->Position());
        user.Press(grip);
        user.MoveTo(grip + QPoint(0, 30));
        user.MoveTo(grip + QPoint(0, 40));
        const bool shows = world.FindComponents<Renderer>().size() > before;
        user.Release(grip + QPoint(0, 40));
        Advance(1s);
        return shows;
    };
    // Pieces 0 to 2 are the three right answers, so piece 3 is the first without a ghost.
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(showsGhost(pieces[index]), index < 3) << index;
    trial->End();
    EXPECT_TRUE(showsGhost(pieces[4]));
}

TEST_F(TrialsTest, SelectRecordsEveryAnswerButNoSkipAfterAWrongOne)
{
    const std::map<QString, Node*> parts{{"A", AddPart("A", {-2, 0, 0})}, {"B", AddPart("B", {2, 0, 0})}};
    QString asked;
    // Which part is asked for first is not fixed, so the test listens before the exercise begins
    // and derives the expected events from the name it hears.
    QObject::connect(&Trial::Events(), &TrialEvents::OnNewMeshQuestion, &starter,
                     [&](Trial*, const scene::CourseMesh* part) { asked = part->Data.name; });
    Begin(SELECT, TrialSelect::Answers());
    const QString first = asked;
    const QString second = first == "A" ? "B" : "A";

    const QPoint onSecond = PixelOf(parts.at(second)->Position());
    user.Click(onSecond);
    const QPoint button = user.CentreOf(user.Find("confirmPart"));
    // The button sits 65 canvas units below the click, hence the scale.
    EXPECT_NEAR(button.y(), onSecond.y() + 65 * stage.CanvasScale(), 2);
    user.Click(button);
    EXPECT_EQ(TakeEvents(), Events({"first " + first + '=' + second, "any " + first + '=' + second}));
    EXPECT_TRUE(selection.SelectedObject() && user.Sees("confirmPart")) << "kept to be corrected";
    // The wrong answer is already recorded, so this skip only moves on. The next skip comes
    // without an answer before it and is recorded as "Skipped".
    user.Click("skipPart");
    EXPECT_EQ(TakeEvents(), Events({"next"}));
    EXPECT_FALSE(selection.SelectedObject() || user.Sees("confirmPart"));
    user.Click("skipPart");
    EXPECT_EQ(TakeEvents(), Events({"first " + second + "=Skipped", "any " + second + "=Skipped", "complete", "end"}));

    // After the end a part can still be selected, but that is no longer an answer.
    Advance(1s);
    user.DoubleClick(onSecond);
    EXPECT_TRUE(TakeEvents().empty() && selection.SelectedObject());
}

TEST_F(TrialsTest, LabelsAnswerForThePartBeneathAndTwoOfOneNameCanBothBePlaced)
{
    AddPart("Bolt", {-2, 0, 0});
    AddPart("Second bolt", {0, 0, 0});
    AddPart("Nut", {2, 1, 0}, 0.1);
    Rename(1, "Bolt");
    BeginLabels();

    DropLabel("Nut", BACKGROUND);
    EXPECT_TRUE(TakeEvents().empty());
    // The second bolt lies at the centre. The answer is filed under the part that was hit, but the
    // label's scored attempt is spent, so its right drop below sends no "first".
    DropLabel("Nut", CENTRE);
    EXPECT_EQ(TakeEvents(), Events({"first Bolt=Nut", "any Bolt=Nut"}));
    DropLabel("Nut", PixelOf({2, 1, 0}) + QPoint(20, 0));
    EXPECT_EQ(TakeEvents(), Events({"any Nut=Nut", "next"})) << "the ray misses, but the label overlaps the part";
    DropLabel("Bolt", CENTRE);
    EXPECT_EQ(TakeEvents(), Events({"first Bolt=Bolt", "any Bolt=Bolt", "next"}));
    // The other label of the same name is accepted at the same spot, with a scored attempt of its
    // own.
    DropLabel("Bolt", CENTRE);
    EXPECT_EQ(TakeEvents(), Events({"first Bolt=Bolt", "any Bolt=Bolt", "complete", "end"}));
    EXPECT_FALSE(selection.SelectedObject());
}

TEST_F(TrialsTest, TheStripShowsWhatFitsAndRefillsAfterARightDrop)
{
    // With one name for all parts, any label dropped on any part is right.
    for (int index = 0; index < 14; ++index) {
        AddPart(QString("P%1").arg(index), {0, 0, index});
        Rename(index, "One of many equal washers");
    }
    BeginLabels();
    // Two of the 14 parts are left out: 12 questions are the limit.
    EXPECT_EQ(trial->GetTotalQuestionsCount(), 12);
    const auto shown = user.FindAll("partLabel");
    const double step = shown.front()->width() + 16;
    // The cast cuts off the fraction, so a label that would fit only in part is not counted.
    ASSERT_EQ(shown.size(), static_cast<int>((1200 + 32) / step));

    user.Drag(user.CentreOf(shown.last()), CENTRE);
    EXPECT_EQ(user.FindAll("partLabel").size(), shown.size() - 1);
    Advance(2s);
    const auto refilled = user.FindAll("partLabel");
    ASSERT_EQ(refilled.size(), shown.size());
    // The newest label is at the left end: the last one found has x 0, the one before it one step,
    // and so on.
    for (int slot = 0; slot < refilled.size(); ++slot)
        EXPECT_EQ(refilled[refilled.size() - 1 - slot]->position(), QPointF(slot * step, 0));
}

TEST_F(TrialsTest, EveryExerciseCompletesAtOnceOnAModelWithoutParts)
{
    AddBox("Not a part", Vec3(0));
    // Shows all three exercises in one view. The events of opening them are thrown away, so that
    // each Begin below is judged alone.
    Begin(QByteArray(ASSEMBLY) + SELECT + LABELS, TrialAssembly::Answers());
    TakeEvents();
    for (Trial* exercise : view->findChildren<Trial*>()) {
        exercise->Begin();
        EXPECT_EQ(TakeEvents(), Events({"complete", "end"})) << exercise->metaObject()->className();
    }
}

TEST_F(TrialsTest, ARectangleCoversAnOffCentreMeshOrBoxWhateverTheCanvasScale)
{
    Node* node = model->CreateChild("Off centre");
    AddMesh(*node, Mesh::Combine({{Mesh::Box(), glm::translate(Mat4(1), Vec3(2, 1, 0))}}));
    LoadRig();
    Show("Item { objectName: 'rect' }");
    auto& rect = Named<QQuickItem>("rect");
    // The box spans x 1.5 to 2.5 and y 0.5 to 1.5. In perspective its nearer face, at z -0.5, is
    // drawn larger and sets the right and top edges, while the far face sets the left one. The
    // right edge gets more tolerance because QRect::right() is one less than left plus width.
    const auto expectOverTheBox = [&] {
        const QRect covered = rect.mapRectToScene(rect.boundingRect()).toRect();
        EXPECT_NEAR(covered.left(), PixelOf({1.5, 1, 0.5}).x(), 1);
        EXPECT_NEAR(covered.right(), PixelOf({2.5, 1, -0.5}).x(), 2);
        EXPECT_NEAR(covered.top(), PixelOf({2, 1.5, -0.5}).y(), 1);
    };
    WorldObjectToUi::DrawUiOverMeshes(std::vector{model, node}, rect);
    expectOverTheBox();
    // The node is a child of the model, so the model alone has to give the same rectangle.
    WorldObjectToUi::DrawUiOverMeshes(std::vector{model}, rect);
    expectOverTheBox();

    // Clears the earlier result, so that the collider has to produce the rectangle by itself.
    rect.setSize({});
    node->AddComponent<BoxCollider>(Vec3(2, 1, 0));
    WorldObjectToUi::DrawUiOverCollider(*model, rect);
    expectOverTheBox();
}

} // namespace
} // namespace movra::exercises
