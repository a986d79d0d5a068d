/*
 * Follows the parts of a model from their text descriptions to colliders, selection and the study
 * mode. The fixture prepares a course state, from which the collider controller matches names to
 * nodes and creates mesh colliders; the selection controller then works on those parts. Tests
 * check the matching, merged and skinned collider geometry, the order of click events, and the
 * pose and speech at the start of a mode. The state needs its model and its object list before the
 * colliders are initialised.
 */
#include "platform/timeline/TimelinePlayer.h"
#include "platform/world/Collider.h"
#include "platform/world/Outline.h"
#include "scene/modes/ModeStarter.h"
#include "scene/modes/PartStudy.h"
#include "scene/parts/MeshColliderGenerator.h"
#include "scene/parts/ObjectCollidersController.h"
#include "scene/parts/SelectionController.h"
#include "tests/core/support/CoreTest.h"
#include "tests/scene/support/RigTest.h"
#include "tests/speech/support/FakeVoiceover.h"

namespace movra::scene {
namespace {

using namespace test;

class PartsTest : public RigTest, protected CoreEnvironment
{
protected:
    PartsTest()
    {
        state->CourseData = std::make_shared<core::CourseData>();
        state->Model = model;
    }

    /// Each part is named as its collider text.
    Task<> Describe(const QStringList& parts, const CancellationToken& ct = {})
    {
        state->Objects = std::make_shared<content::ObjectStructureData>();
        for (const QString& part : parts)
            state->Objects->objectsStructure.push_back({.name = part, .collider = part});
        // The task is returned unawaited, so a test can cancel it halfway; others pass it to
        // `Await`.
        return colliders.Initialize(state, ct);
    }

    void Study(const QStringList& parts)
    {
        // The order matters: the rig provides the manager, the colliders must be described before
        // the selection is initialised with them, and the recording slots are connected last so
        // that nothing from the set-up lands in `events`.
        LoadRig();
        Await(Describe(parts));
        PartStudy::InitOutline(colliders, selection, *manager);
        selection.Initialize(colliders);
        const auto note = [this](const char* what) {
            return [this, what](const CourseMesh* part) { events.append(what + part->Data.name); };
        };
        QObject::connect(&selection, &SelectionController::SelectableClicked, note("+"));
        QObject::connect(&selection, &SelectionController::Deselected, note("-"));
        QObject::connect(&selection, &SelectionController::SelectableDoubleClicked, note("double "));
    }

    /// What has happened since the last call; the next click is no second one.
    QString Events()
    {
        Advance(1s);
        return std::exchange(events, {}).join(' ');
    }

    const CourseStatePtr state = std::make_shared<content::LoadedCoursesState>();
    // Declared before `selection`, which is initialised with it, so that the colliders are
    // destroyed after it.
    ObjectCollidersController colliders{system.device};
    SelectionController selection;
    QStringList events;
};

TEST_F(PartsTest, NamesAreMatchedExactlyAmongTheActiveNodes)
{
    Node* gear = AddBox("Gear", {0, 0, 0});
    AddBox("Gear", {9, 0, 0});
    Node* axle = AddBox("Axle", {3, 0, 0});
    AddBox("Belt ", {6, 0, 0});
    AddBox("Hidden", {0, 0, 0})->SetActive(false);

    // The first text is split at the bars: the empty piece is skipped, "gear" fails on its case,
    // and the repeated "Gear" is kept, which gives gear, axle, gear. Of the two nodes named "Gear"
    // the first one is taken. "Belt" does not match the node name with a trailing space, and the
    // inactive node is not considered.
    Await(Describe({"Gear|Axle||Gear|gear", "", "Belt", "Hidden"}));

    ASSERT_EQ(colliders.CourseMeshes().size(), 1U);
    EXPECT_EQ(colliders.CourseMeshes()[0]->AssociatedObjects, (std::vector{gear, axle, gear}));
    EXPECT_EQ(CountLogged("Belt collider not found on model (Belt)"), 1);
    EXPECT_TRUE(colliders.IsInit());
    EXPECT_FALSE(colliders.IsCourseEligibleForAssembly());
}

TEST_F(PartsTest, PartsThatTouchCanBeAssembledAndAreListedByTrimmedName)
{
    AddBox("Zeta", {0, 0, 0});
    AddBox(" beta", {1, 0, 0});
    AddBox("Alpha", {5, 0, 0});
    Await(Describe({"Zeta", " beta", "Alpha"}));

    EXPECT_TRUE(colliders.IsCourseEligibleForAssembly());
    const CourseMeshList& parts = colliders.CourseMeshes();
    // The controller keeps the parts in the order of their descriptions; sorting gives Alpha,
    // beta, Zeta. Untrimmed, " beta" would come first, and by plain character codes "Zeta" would
    // precede "beta".
    EXPECT_EQ(SortedByName(parts), (CourseMeshList{parts[2], parts[1], parts[0]}));
}

TEST_F(PartsTest, AGroupGetsOneColliderOfItsActiveMeshesAndTakesAFrame)
{
    Node* group = model->CreateChild("Group");
    group->SetLocalPosition({10, 0, 0});
    AddBox("Left", {-1, 0, 0}, 1, group);
    AddBox("Right", {2, 0, 0}, 1, group);
    AddBox("Hidden", {50, 0, 0}, 1, group)->SetActive(false);
    model->CreateChild("Empty");
    CancellationSource cancellation;

    Task<> task = Describe({"Group", "Empty"}, cancellation.Token());
    Frames();
    // By now the first group has its collider, while the task is still pending. Cancelling makes
    // the result throw and leaves the controller uninitialised, but the finished collider stays.
    cancellation.Cancel();

    EXPECT_THROW(task.Result(), OperationCancelled);
    EXPECT_FALSE(colliders.IsInit());
    const auto* collider = group->GetComponent<MeshCollider>();
    EXPECT_EQ(collider->GetMesh()->SubMeshCount(), 2);
    // With the group at x = 10, the left box starts at 10 - 1 - 0.5 = 8.5 and the right one ends
    // at 10 + 2 + 0.5 = 12.5. The inactive box at x = 60 would have stretched the bounds.
    EXPECT_EQ(collider->WorldBounds(), (Bounds{{8.5, -0.5, -0.5}, {12.5, 0.5, 0.5}}));
    // The group receives a renderer along with its collider; it is disabled, so the merged mesh is
    // not drawn on top of its children.
    EXPECT_FALSE(group->GetComponent<MeshRenderer>()->IsEnabled());
}

TEST_F(PartsTest, OnAndroidALargeGroupMakesDoWithItsFirstMesh)
{
    // Two such meshes give the group 70,000 positions. On Android its collider then uses this very
    // mesh object, whereas on Linux a different, merged one is created, which the pointer
    // comparison tells apart.
    const MeshPtr large = Mesh::Create({.positions = std::vector(35'000, glm::vec3(0)), .indices = {0, 1, 2}});
    for (const PlatformKind platform : {PlatformKind::Android, PlatformKind::Linux}) {
        Node* group = model->CreateChild("Group");
        AddMesh(*group->CreateChild("First"), large);
        AddMesh(*group->CreateChild("Second"), large);
        Await(MeshColliderGenerator::GenerateMeshColliders({group}, platform, {}));
        EXPECT_EQ(group->GetComponent<MeshCollider>()->GetMesh() == large, platform == PlatformKind::Android);
    }
}

TEST_F(PartsTest, ASkinIsBoundedAndHitWhereItsBoneDrawsIt)
{
    // Its bone draws the box at (3, 0, 5); the skin's own node, which would put it at (0, 40, 5), counts for nothing.
    MeshData box = Mesh::Box()->Data();
    // New joints are zero, and each vertex gets its full weight on the first joint, so the whole
    // box follows the one bone.
    box.joints.resize(box.positions.size());
    box.weights.resize(box.positions.size(), {1, 0, 0, 0});
    Node* skin = world.CreateNode("Skin");
    skin->SetPosition({0, 40, 5});
    skin->SetRotation(glm::angleAxis(1.0, Vec3(0, 1, 0)));
    Node* bone = world.CreateNode("Bone");
    bone->SetPosition({3, 0, 5});
    const auto* renderer = skin->AddComponent<SkinnedMeshRenderer>(Mesh::Create(box), std::vector<MaterialPtr>{},
                                                                   std::vector<SkinnedMeshRenderer::Bone>{{bone}});
    Await(MeshColliderGenerator::GenerateMeshColliders({skin}, PlatformKind::Linux, {}));

    const Bounds drawn{{2.5, -0.5, 4.5}, {3.5, 0.5, 5.5}};
    const auto near = [](const Bounds& a, const Bounds& b) {
        return glm::distance(a.min, b.min) < 1e-6 && glm::distance(a.max, b.max) < 1e-6;
    };
    EXPECT_TRUE(near(renderer->WorldBounds(), drawn));
    // Boxes kept in the turned node's space are wider, but about the same centre.
    EXPECT_LT(glm::distance(skin->GetComponent<MeshCollider>()->WorldBounds().Center(), drawn.Center()), 1e-6);
    EXPECT_LT(glm::distance(EncapsulateBounds(*skin).Center(), drawn.Center()), 1e-6);
    // The ray runs along z through the bone's position and meets the near face of the drawn box at
    // 5 - 0.5 = 4.5. The second ray, through the skin's own position, must miss.
    const auto hit = world.Raycast({{3, 0, -10}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node, skin);
    EXPECT_NEAR(hit->point.z, 4.5, 1e-6);
    EXPECT_FALSE(world.Raycast({{0, 40, -10}, {0, 0, 1}}));
}

TEST_F(PartsTest, OnlyAMotionlessLeftClickSelectsAndTheDeepestPartWins)
{
    Node* group = model->CreateChild("Group");
    const Node* inner = AddBox("Inner", {0, 0, 0}, 1, group);
    AddBox("Plain", {2, 0, 0}, 1, group);
    Study({"Group", "Inner"});

    user.Click(CENTRE, Qt::RightButton);
    // Moving by as little as 3 px between press and release already rules out a selection.
    user.Drag(CENTRE, CENTRE + QPoint(3, 0), Qt::LeftButton, 1);
    EXPECT_EQ(Events(), "");
    user.Click(CENTRE);
    EXPECT_EQ(Events(), "+Inner");
    EXPECT_TRUE(inner->GetComponent<Outline>()->IsLive());
    EXPECT_EQ(CountLogged("Inner mesh was selected with 1 associated objectd: [Inner]"), 1);

    // The copy is a different object that compares equal to the selected part. Selecting it and
    // then clicking the part yields one deselection and one click in total.
    const CourseMesh equal = *selection.SelectedObject();
    selection.Select(&equal);
    user.Click(CENTRE);
    EXPECT_EQ(Events(), "-Inner +Inner");
    // This box belongs to "Group" alone, so the group is selected. The first click of the pair
    // selects, and the second adds just the double click.
    user.DoubleClick(PixelOf({2, 0, 0}));
    EXPECT_EQ(Events(), "-Inner +Group double Group");
    user.Click(BACKGROUND);
    EXPECT_EQ(Events(), "-Group");
    EXPECT_TRUE(world.Live<Outline>().empty());
}

TEST_F(PartsTest, TheModeStartsInTheStudyPoseAndSpeaksEachDescriptionOnce)
{
    // The track moves the model from x = 0 to 10 in 10 s, so the animation start of 4 puts it at x
    // = 4. It must still be there after a second, which shows that the pose is held and not
    // played.
    const Curve slide{.times = {0, 10}, .values = {glm::vec4(0), glm::vec4(10, 0, 0, 0)}};
    const TrackPtr track = std::make_shared<Track>(Track{"Slide", 0, 10, {slide}});
    model->AddComponent<TimelinePlayer>(std::vector{track}, std::vector{model});
    state->InteractiveAnimations = std::make_shared<content::InteractiveAnimationsData>();
    state->InteractiveAnimations->interactiveAnimations.push_back({.animationStart = 4});
    FakeVoiceover voice;
    ModeStarter starter(voice);

    Await(starter.LoadModeAndFeatures(state, {}));
    Advance(1s);
    EXPECT_NEAR(model->Position().x, 4, 1e-5);

    // Descriptions reach the voice only between bind and unbind: "spoken" is set while bound,
    // "silent" afterwards.
    starter.BindVoiceoverToDescriptionChange();
    starter.SetCourseDescription("spoken", "title");
    starter.UnbindVoiceoverFromDescriptionChange();
    starter.SetCourseDescription("silent", "title");
    EXPECT_EQ(voice.texts, QStringList{"spoken"});
    EXPECT_EQ(voice.reading, FakeVoiceover::Reading::None);
}

} // namespace
} // namespace movra::scene
