/*
 * Checks how slides record the state of a model and camera, and how switching slides brings that
 * state back. The editor and the player work on one shared presentation, so what the first records
 * the second plays. Nothing moves until a test lets time pass with Advance, Await or RunUntil,
 * which lets it stop in the middle of a flight.
 */
#include "slides/editor/SlidesEditor.h"
#include "slides/editor/SlidesPlayer.h"
#include "tests/study/support/StudyTest.h"

namespace movra::slides {
namespace {

using namespace test;

class SlidesEditing : public StudyTest
{
protected:
    SlidesEditing()
    {
        AddPart("Twin", {2, 0, 0});
        AddPart("Twin", {-2, 0, 0});
        LoadCourse();
        editor.Init(*course, presentation);
        player.Init(*course, presentation);
        Advance(1s);
    }

    ~SlidesEditing() override
    {
        // This body runs before the members are destroyed, so both are disposed while the
        // presentation still exists.
        editor.Dispose();
        player.Dispose();
    }

    Node& Eye() const { return *manager->GetCameraObject(); }
    Vec3 Recorded(int slide, const Node& object) const
    {
        // The slide must already hold an entry for the object, since the result of Find is
        // dereferenced at once.
        return presentation->ReadSlide(slide)->ObjectTransforms.Find(TransformKey(object))->position;
    }

    void AddSlideWithPartAt(const Vec3& position)
    {
        part->SetLocalPosition(position);
        presentation->AddSlide();
        Advance(1s);
    }

    // Member initialisers run before the constructor body, so this part is in place when
    // LoadCourse is called.
    Node* part = AddPart("Part", {0, 0, 0});
    PresentationPtr presentation = std::make_shared<PresentationData>();
    SlidesEditor editor{manualAssembly, autoAssembler};
    SlidesPlayer player{autoAssembler};
};

TEST_F(SlidesEditing, ASwitchFliesFromWhereverThePartsAreAndChangesNoSlide)
{
    const Vec3 home = part->LocalPosition();
    AddSlideWithPartAt(home + Vec3(0, 4, 0));
    part->SetLocalScale(Vec3(3));
    presentation->SetChangesSaved();

    presentation->SwitchToSlide(0);
    Advance(0.25);
    const double halfway = part->LocalPosition().y - home.y;
    // A quarter of a second into the flight from 4 down to 0, the part is at about 1.
    EXPECT_NEAR(halfway, 1, 0.2);
    presentation->SwitchToSlide(1);
    // Switching back must not make the part jump: the new flight starts from the height it had
    // reached.
    EXPECT_EQ(part->LocalPosition().y - home.y, halfway);
    Advance(0.55);
    EXPECT_NEAR(part->LocalPosition().y - home.y, 4, 1e-5);
    EXPECT_EQ(part->LocalScale(), Vec3(3));
    EXPECT_FALSE(handler->CameraIsAnimated());
    Advance(2s);
    EXPECT_TRUE(presentation->AreChangesSaved());

    presentation->SwitchToSlide(0);
    Advance(0.1);
    user.Scroll(BACKGROUND, 1);
    Advance(1s);
    // Scrolling takes the camera over and stops the flight, so the part never gets down to its
    // home.
    EXPECT_GT(part->LocalPosition().y - home.y, 1);
}

TEST_F(SlidesEditing, ATransitionIsRecordedOnlyIntoTheSlideOnWhichItRan)
{
    AddSlideWithPartAt({0, 4, 0});
    const Vec3 first = Recorded(0, Eye());
    Await(manager->FocusOnObject(part, 0.2));
    const Vec3 second = Recorded(1, Eye());
    EXPECT_GT(glm::distance(first, second), 1);

    // The reset is started but not awaited, so the switch comes while the camera is still moving.
    const Task<bool> reset = manager->ResetFocusToModel();
    Advance(0.25);
    presentation->SwitchToSlide(0);
    Advance(1s);
    EXPECT_EQ(Recorded(0, Eye()), first);
    EXPECT_EQ(Recorded(1, Eye()), second);
}

TEST_F(SlidesEditing, AnAssemblyThatASwitchCutsShortIsNotRecorded)
{
    presentation->AddSlide();
    Advance(1s);
    presentation->SetChangesSaved();
    autoAssembler.ToggleAssembly(true);
    const Vec3 home = part->LocalPosition();
    // Waiting for a visible movement makes sure that the switch interrupts an assembly that has
    // really begun.
    ASSERT_TRUE(RunUntil([&] { return glm::distance(part->LocalPosition(), home) > 0.01; }));
    presentation->SwitchToSlide(0);
    Advance(3s);
    EXPECT_TRUE(presentation->AreChangesSaved());
    EXPECT_LT(glm::distance(part->LocalPosition(), home), 1e-5);
}

TEST_F(SlidesEditing, ACameraAtTheOriginKeepsATargetInFrontOfIt)
{
    handler->SetCameraState(Vec3(0), {3, 0, 0});
    presentation->AddSlide();
    Advance(1s);
    EXPECT_LT(glm::distance(handler->CameraTarget(), Vec3(3, 0, 0)), 1e-4);
}

} // namespace
} // namespace movra::slides
