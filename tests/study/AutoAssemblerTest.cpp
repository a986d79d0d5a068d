/*
 * Takes a model apart and puts it together again through the automatic assembler, by its own
 * methods or through the toolbar toggle. A run ends with `AssemblingEndEvent`, which the fixture
 * counts in `ends`; the tests then check part positions, the assembled flag, the lock on the
 * toggle and the bonds. Parts move either to a computed layout or, where the course has an explore
 * track, along the two halves of that track. The courses are built by adding parts first and
 * loading afterwards.
 */
#include "platform/timeline/TimelinePlayer.h"
#include "study/bonds/MolecularLinksLoader.h"
#include "tests/study/support/StudyTest.h"
#include "ui/controls/Toggle.h"

#include <QSignalSpy>

namespace movra::study {
namespace {

using namespace test;

class AutoAssemblerTest : public StudyTest
{
protected:
    /// The bonds are declared first, which must not make them hear the end of a run first.
    ui::Toggle& ShowToolbar()
    {
        Show(R"(
            MolecularLinksLoader { id: links; objectName: "bonds" }
            DisassemblyForMolecularLinks { loader: links }
            Toggle { id: apart; objectName: "apart"; ToggleInteractableEvents { id: lock } }
            InteractableSynchronized { id: group; objects: [lock] }
            AssemblySwitchView { toggle: apart; lockGroup: group })");
        return Named<ui::Toggle>("apart");
    }

    void WaitForEnd()
    {
        // Counts from the moment of the call, so it must come after the request but before the run
        // has ended; an end that is already recorded does not satisfy it.
        const qsizetype before = ends.size();
        ASSERT_TRUE(RunUntil([&] { return ends.size() > before; }));
    }

    std::vector<LightningBolt*> ShownBonds() const
    {
        std::vector<LightningBolt*> bolts = Named<MolecularLinksLoader>("bonds").LinkComponents();
        // Hidden bolts are removed without reordering the rest, which lets a test address the
        // lines of one bond by index.
        std::erase_if(bolts, [](const LightningBolt* bolt) { return !bolt->IsLive(); });
        return bolts;
    }

    QSignalSpy ends{&autoAssembler, &AutoAssembler::AssemblingEndEvent};
};

TEST_F(AutoAssemblerTest, TheToggleTakesNestedPartsApartAndBringsThemBackExactly)
{
    Node* body = AddPart("Body", {1, 0, 0});
    Node* cap = AddPart("Cap", {0, 1, 0}, 0.5, body);
    // The course lists the nested part before the part that carries it.
    std::ranges::reverse(course->Objects->objectsStructure);
    ui::Toggle& toggle = ShowToolbar();
    LoadCourse();

    toggle.SetIsOn(true);
    EXPECT_FALSE(toggle.IsInteractable());
    WaitForEnd();
    EXPECT_TRUE(toggle.IsInteractable());
    EXPECT_FALSE(course->IsModelAssembled());
    EXPECT_GT(glm::distance(cap->LocalPosition(), Vec3(0, 1, 0)), 0.1);

    toggle.SetIsOn(false);
    WaitForEnd();
    EXPECT_TRUE(course->IsModelAssembled());
    EXPECT_LT(glm::distance(body->Position(), Vec3(1, 0, 0)), 1e-9);
    // The cap sits at (0, 1, 0) within a body at (1, 0, 0), so its place in the world is (1, 1,
    // 0). An error in either part would show here.
    EXPECT_LT(glm::distance(cap->Position(), Vec3(1, 1, 0)), 1e-9);
}

TEST_F(AutoAssemblerTest, ARequestWaitsForTheLayout)
{
    Node* body = AddPart("Body", {0, 0, 0});
    LoadCourse();
    AutoAssembler fresh(manualAssembly);

    fresh.Initialize(model, manager, course);
    // Asked for straight after `Initialize`, with no frame in between. The request has to be kept
    // until the layout is there, not dropped.
    fresh.ToggleAssembly(true);

    ASSERT_TRUE(RunUntil([&] { return !course->IsModelAssembled(); }));
    EXPECT_GT(glm::length(body->Position()), 1);
}

TEST_F(AutoAssemblerTest, AFailedRunIsLoggedAndUnlocksTheToggleWithTheModelWhole)
{
    // No part is added, so the run has nothing to lay out and fails. It must still send its end
    // event, or the toggle would stay locked.
    ui::Toggle& toggle = ShowToolbar();
    LoadCourse();
    autoAssembler.Initialize(model, manager, course);

    toggle.SetIsOn(true);

    ASSERT_TRUE(RunUntil([&] { return ends.size() == 1; }));
    EXPECT_EQ(CountLogged("Automatic assembly failed"), 1);
    EXPECT_TRUE(course->IsModelAssembled());
    EXPECT_TRUE(toggle.IsInteractable());
    EXPECT_FALSE(toggle.IsOn());
}

TEST_F(AutoAssemblerTest, PlaysTheTwoHalvesOfAnExploreTrack)
{
    Node* body = AddPart("Body", {0, 0, 0});
    // The keys pair a time with an x: the part goes out to 4 between seconds 2 and 3 and returns
    // to 0 by second 4.
    AddTrack("Explore", body, {{2, 0}, {3, 4}, {4, 0}});
    LoadCourse();

    autoAssembler.ToggleAssembly(true);
    Advance(2s);
    EXPECT_NEAR(body->Position().x, 4, 0.15);
    // The model is already apart, so this must not start or report another run.
    autoAssembler.ToggleAssembly(true);
    EXPECT_EQ(ends.size(), 1);

    autoAssembler.ToggleAssembly(false);
    Advance(2s);
    EXPECT_NEAR(body->Position().x, 0, 0.15);
    EXPECT_TRUE(course->IsModelAssembled());
}

TEST_F(AutoAssemblerTest, AStoppedRunCountsAsDoneAndTheWayBackStartsInTheMiddleOfTheTrack)
{
    Node* body = AddPart("Body", {0, 0, 0});
    AddTrack("explore", body, {{2, 0}, {3, 4}, {4, 0}});
    LoadCourse();
    const Vec3 eye = manager->GetCameraObject()->Position();

    autoAssembler.ToggleAssembly(true);
    Advance(0.5);
    autoAssembler.StopAssembly();
    Advance(2s);
    // Half a second into the outward half is time 2.5, where x is 2. The further 2 seconds must
    // not move it.
    EXPECT_NEAR(body->Position().x, 2, 0.15);
    EXPECT_LT(glm::distance(manager->GetCameraObject()->Position(), eye), 1e-6);
    EXPECT_FALSE(course->IsModelAssembled());
    EXPECT_EQ(ends.size(), 1);

    autoAssembler.ToggleAssembly(false);
    // The way back starts at 3, the turning point, and not at 2.5 where the run was stopped.
    EXPECT_DOUBLE_EQ(model->GetComponent<TimelinePlayer>()->Time(), 3);
}

TEST_F(AutoAssemblerTest, BondsShowOnlyBetweenAtomsThatAreInPlace)
{
    AddPart("C", {0, 0, 0});
    AddPart("N", {2, 0, 0});
    AddPart("H", {2, 2, 0});
    course->AdditionalSceneConfig = std::make_shared<content::AdditionalSceneConfig>();
    // Three lines for C and N, none for the missing atom, none for a count of 0 and one for N and
    // H make the four expected below.
    course->AdditionalSceneConfig->molecularLinks = {{"C", "N", 3}, {"C", "Missing", 1}, {"C", "H", 0}, {"N", "H", 1}};
    ui::Toggle& toggle = ShowToolbar();
    LoadCourse();
    manualAssembly.SetEnabledManualAssembly(true);
    Frames(5);
    ASSERT_EQ(ShownBonds().size(), 4U);
    // The lines of a triple bond lie side by side: the first is shifted by 0.1 to one side and the
    // third by 0.1 to the other.
    EXPECT_LT(glm::distance(ShownBonds()[0]->points.front(), Vec3(0, 0.1, 0)), 1e-9);
    EXPECT_LT(glm::distance(ShownBonds()[2]->points.back(), Vec3(2, -0.1, 0)), 1e-9);

    // Pulls C away, which hides its three lines and leaves the one between N and H. C then glides
    // home, and they return.
    user.Drag(CENTRE, CENTRE + QPoint(-50, 0));
    EXPECT_EQ(ShownBonds().size(), 1U);
    Advance(0.6);
    EXPECT_EQ(ShownBonds().size(), 4U);

    toggle.SetIsOn(true);
    WaitForEnd();
    EXPECT_EQ(ShownBonds().size(), 0U);
    toggle.SetIsOn(false);
    WaitForEnd();
    EXPECT_EQ(ShownBonds().size(), 4U);
}

} // namespace
} // namespace movra::study
