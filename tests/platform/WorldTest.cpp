/*
 * Exercises the scene graph through its public calls: rotations, world placement, hierarchy walks,
 * component lifetimes, tweens, cloning, camera projection, ray casts and the lightning bolt. Each
 * test builds a small scene from nodes in the fixture's world, changes it, and compares the result
 * with numbers worked out by hand. Rays are mostly checked by the names of the nodes they hit,
 * nearest first. Several tests change a node between two queries, because results must follow the
 * present state of the scene and not that of the last query.
 */
#include "platform/runtime/Ownership.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/world/LightningBolt.h"
#include "platform/world/NodeBehaviour.h"
#include "platform/world/NodeTweens.h"
#include "platform/world/Renderer.h"
#include "tests/platform/support/TestWorld.h"
#include "tests/platform/support/Time.h"

#include <gmock/gmock.h>

namespace movra::test {
namespace {

using testing::ElementsAre;

class WorldTest : public testing::Test, public TestWorld
{
protected:
    // A box one unit wide, so its faces lie 0.5 from `position`, which is local to `parent`. The
    // collider gets no mesh argument; the drawn mesh is added before it.
    Node* Solid(const QString& name, const Vec3& position, Node* parent = nullptr)
    {
        Node* node = world.CreateNode(name, parent);
        node->SetLocalPosition(position);
        AddMesh(*node, Mesh::Box());
        node->AddComponent<MeshCollider>();
        return node;
    }

    // Besides listing the hits, each call checks that the single-hit query agrees with the first
    // entry of the full one. With no hits both sides are a null string, so an empty result is
    // checked too. The default ray starts at the origin and runs along +Z.
    QStringList NamesOnRay(const Ray& ray = {}) const
    {
        QStringList names;
        for (const RayHit& hit : world.RaycastAll(ray))
            names << hit.node->Name();
        const auto nearest = world.Raycast(ray);
        EXPECT_EQ(nearest ? nearest->node->Name() : QString(), names.value(0));
        return names;
    }
};

class Recorder : public NodeBehaviour
{
public:
    explicit Recorder(QStringList& steps) : _steps(steps) {}

private:
    // Takes the name from the node, which shows that a behaviour can already reach its node while
    // it awakes.
    void Awake() override { _steps << "awake on " + GetNode()->Name(); }
    void OnEnable() override { _steps << "enable"; }
    void Tick() override { _steps << "tick"; }
    void OnDisable() override { _steps << "disable"; }
    void OnDestroy() override { _steps << "destroy"; }

    QStringList& _steps;
};

TEST_F(WorldTest, EulerAnglesAreLeftHandedAndReadBackInRange)
{
    // A yaw of 90 turns forward to the right, and a pitch of 90 turns it down.
    EXPECT_TRUE(Near(FromEuler({0, 90, 0}) * AxisForward, AxisRight));
    EXPECT_TRUE(Near(FromEuler({90, 0, 0}) * AxisForward, -AxisUp));
    // Fixes the order roll, pitch, yaw: right is rolled to up, pitched to forward, then yawed back
    // to right. Another order would end elsewhere.
    EXPECT_TRUE(Near(FromEuler({90, 90, 90}) * AxisRight, AxisRight));
    // Angles are read back from 0 up to 360, so -5 becomes 355 and 360 becomes 0. At a pitch of
    // 90, yaw and roll turn about the same axis: only their difference, 50 - 20 = 30, is left, and
    // it is read as yaw with no roll.
    for (const auto& [given, read] : std::vector<std::pair<Vec3, Vec3>>{{{10, 20, 30}, {10, 20, 30}},
                                                                        {{-5, -30, 0}, {355, 330, 0}},
                                                                        {{0, 360, 0}, {0, 0, 0}},
                                                                        {{90, 50, 20}, {90, 30, 0}}})
        EXPECT_TRUE(Near(ToEuler(FromEuler(given)), read));
    // 300 degrees is 60 the short way round, so a step of 45 does not reach it and is used up in
    // full.
    EXPECT_NEAR(AngleBetween(NoRotation, RotateTowards(NoRotation, FromEuler({0, 300, 0}), 45)), 45, 1e-9);
}

TEST_F(WorldTest, LookingIsSoundInEveryDirection)
{
    Node* node = world.CreateNode("Eye");
    // Straight up and down are the hard cases, since the direction is then parallel to the up axis
    // and gives no sideways direction by itself.
    for (const Vec3& target : {Vec3(1, 2, 3), AxisUp, -AxisUp, -AxisForward}) {
        node->LookAt(target);
        // Looking at its own position gives no direction at all; the node must keep the rotation
        // it had.
        node->LookAt(node->Position());
        EXPECT_TRUE(Near(node->Forward(), glm::normalize(target)));
        // A level right axis means that the node looks without any roll.
        EXPECT_NEAR(node->Right().y, 0, 1e-9);
    }
}

TEST_F(WorldTest, WorldPlacementSurvivesDeepScaledParentsAndNewOnes)
{
    Node* node = nullptr;
    // Six nested scales of 1.7 multiply to about 24, so a mistake in undoing the parents'
    // placement shows clearly.
    for (int depth = 0; depth < 6; ++depth) {
        node = world.CreateNode("Level", node);
        node->SetLocalPosition({300, -20, 7});
        node->SetLocalRotation(FromEuler({11, 47, 5}));
        node->SetLocalScale(Vec3(1.7));
    }
    node->SetPosition({1, 2, 3});
    node->SetRotation(FromEuler({0, 90, 0}));
    // A point away from the node's origin also catches a change of scale, which position and
    // direction alone would miss.
    const Vec3 corner = node->TransformPoint(Vec3(1));
    node->SetParent(world.Roots().front(), Node::Keep::WorldPlacement);

    EXPECT_TRUE(Near(node->Position(), {1, 2, 3}, 1e-9));
    EXPECT_TRUE(Near(node->Forward(), AxisRight));
    EXPECT_TRUE(Near(node->TransformPoint(Vec3(1)), corner));
    // The node is now below this root, so the move would close a cycle and has to be refused.
    EXPECT_THROW(world.Roots().front()->SetParent(node), Error);
}

TEST_F(WorldTest, WalksPathsAndBoundsFollowOrderAndActiveFlags)
{
    Node* root = world.CreateNode("Root");
    // With nothing drawn below it, a node yields default bounds.
    EXPECT_EQ(EncapsulateBounds(*root), Bounds());
    Node* a = Solid("A", {2, 0, 0}, root);
    Node* b = Solid("B", {9, 0, 0}, root);
    Node* a1 = Solid("A1", {0, 3, 0}, a);
    Node* b1 = b->CreateChild("B1");
    b->SetActive(false);

    // GetAllChildren goes level by level, while Subtree finishes each branch before the next and
    // starts with the node itself. Both list the inactive B here.
    EXPECT_THAT(root->GetAllChildren(), ElementsAre(a, b, a1, b1));
    EXPECT_THAT(root->Subtree(Inactive::Include), ElementsAre(root, a, a1, b, b1));
    EXPECT_EQ(root->Find("B1"), nullptr);
    EXPECT_EQ(a1->Path(), "Root/A/A1");
    // A path relative to a node leaves that node out.
    EXPECT_EQ(a1->Path(root), "A/A1");
    // B is inactive and does not count. A spans 1.5 to 2.5 in x, and A1, three units above it,
    // raises the top to 3.5.
    EXPECT_EQ(EncapsulateBounds(*root), (Bounds{{1.5, -0.5, -0.5}, {2.5, 3.5, 0.5}}));
}

TEST_F(WorldTest, BehavioursFollowTheirNodeWhichEndsWithItsScene)
{
    QStringList steps;
    Scene& location = scenes.AddScene("Location");
    scenes.SetActive(location);
    Node* rig = world.CreateNode("Rig");
    const QPointer<Node> part = Solid("Part", {0, 0, 5}, rig);
    rig->AddComponent<Camera>();
    rig->SetActive(false);
    // Added below an inactive node, so the first Frames() must leave no step behind; awaking waits
    // until the rig is switched on.
    part->AddComponent<Recorder>(steps);
    Frames();
    rig->SetActive(true);
    // Far longer than the frames run here, so the tween is still under way when its node goes.
    const Tween tween = TweenPosition(part, AxisUp, 10s);
    Frames();
    EXPECT_THAT(world.RootsOf(location), ElementsAre(rig));

    scenes.UnloadAll();
    // One tick only: the frames before activation did not count, and nothing ticks after the
    // unload.
    EXPECT_THAT(steps, ElementsAre("awake on Part", "enable", "tick", "disable", "destroy"));
    EXPECT_FALSE(part || tween.IsActive() || world.MainCamera() || world.Raycast({}));
}

TEST_F(WorldTest, TweensEndExactlyOnTheirTargetUnderAMovingParent)
{
    Node* parent = world.CreateNode("Parent");
    Node* child = parent->CreateChild("Child");
    // Parent and child targets are world positions. The child has to arrive at its own although
    // the parent moves and turns during the same frames.
    TweenPosition(parent, {5, 0, 0}, 0.5);
    TweenRotation(parent, FromEuler({0, 70, 0}), 0.5);
    TweenPosition(child, {0, 1, 0}, 0.5);
    Advance(0.25);
    // Half the time covers three quarters of the way, 5 * 0.75 = 3.75, as the default easing slows
    // down towards the end.
    EXPECT_TRUE(Near(parent->Position(), {3.75, 0, 0}));
    // Runs past the end, 0.55 of 0.5 seconds, which must neither overshoot nor stop short.
    Advance(0.3);
    EXPECT_TRUE(Near(child->Position(), {0, 1, 0}, 1e-12));
}

TEST_F(WorldTest, CloneSharesGeometryButNeitherBehavioursNorOwnMaterials)
{
    QStringList steps;
    Node* part = Solid("Part", {1, 0, 0});
    Solid("Screw", {0, 1, 0}, part)->AddComponent<Recorder>(steps);
    auto* original = part->GetComponent<Renderer>();
    original->SharedMaterials()[0]->name = "Steel";

    Node* clone = part->Clone(nullptr);
    auto* copy = clone->GetComponent<Renderer>();
    // Materials() gives the renderer its own copies, named "(Instance)", so this colour must not
    // reach the original through the shared material.
    copy->Materials()[0]->color = Rgba(0);

    // The screw keeps its local offset: (1, 0, 0) + (0, 1, 0).
    EXPECT_TRUE(Near(clone->Find("Screw")->Position(), {1, 1, 0}));
    EXPECT_EQ(clone->GetComponentsInChildren<Collider>().size(), 2U);
    EXPECT_EQ(clone->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(copy->DrawnMesh(), original->DrawnMesh());
    EXPECT_EQ(copy->Materials()[0]->name, "Steel (Instance)");
    EXPECT_EQ(original->SharedMaterials()[0]->color, Rgba(1));
}

TEST_F(WorldTest, ProjectionIsInPixelsFromTheBottomLeftAndHasAnExactInverse)
{
    auto* camera = world.CreateNode("Camera")->AddComponent<Camera>();
    // The screen is 1280 x 720 and the vertical field of view 60 degrees. At depth √3 half the
    // view is one unit high, or 360 pixels, so x is 640 + 360 and y is 360 + 360. The third value
    // is the depth.
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({1, 1, std::sqrt(3.0)}), {1000, 720, std::sqrt(3.0)}));

    camera->GetNode()->SetPosition({3, 1, -2});
    camera->GetNode()->LookAt({0, 0, 4});
    // The second point lies behind the camera; the inverse has to hold for negative depth as well.
    for (const Vec3& point : {Vec3(0.3, -2, 9), Vec3(5, 5, -20)})
        EXPECT_TRUE(Near(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(point)), point, 1e-9));
    const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint({1, 2, 3}));
    EXPECT_TRUE(Near(ray.HitPlane({0, 0, 3}, AxisForward).value(), {1, 2, 3}));
    // This plane lies behind the ray's start, so there is no hit.
    EXPECT_FALSE(ray.HitPlane({0, 0, -9}, AxisForward));
}

TEST_F(WorldTest, RaysHitLiveCollidersWhereTheyAreNow)
{
    Node* carrier = world.CreateNode("Carrier");
    Node* far = Solid("Far", {0, 0, 9}, carrier);
    Node* near = Solid("Near", {0, 0, 4});
    // A mirrored, stretched box: its near face is at 4 - 4 * 0.5 = 2, the z expected below.
    near->SetLocalScale({-1, 1, 4});
    // The ray starts inside this box and must not report it.
    Solid("Around the eye", {0, 0, 0});
    world.CreateNode("Box")->AddComponent<BoxCollider>(Vec3(0, 0, 7));
    Node* room = world.CreateNode("Room");
    room->AddComponent<BoxCollider>(Vec3(0, 0, 20));
    // Marks the box as the camera's limits, which keeps it out of ray casts; the plain "Box" is
    // hit.
    room->AddComponent<CameraBounds>();
    EXPECT_THAT(NamesOnRay(), ElementsAre("Near", "Box", "Far"));
    EXPECT_TRUE(Near(world.Raycast({})->point, {0, 0, 2}));

    // Moving the parent must carry the collider of Far along.
    carrier->SetPosition({5, 0, 0});
    near->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_THAT(NamesOnRay(), ElementsAre("Box"));

    // Its box now reaches the ray, its triangles do not.
    far->SetRotation(FromEuler({0, 0, 45}));
    // Turned by 45 degrees, the box reaches 0.707 along x and y, but its outline is a diamond. At
    // an offset of (0.6, 0.6) the sum 1.2 is outside; at (0.6, 0) it is inside.
    EXPECT_THAT(NamesOnRay({{5.6, 0.6, 0}}), ElementsAre());
    EXPECT_THAT(NamesOnRay({{5.6, 0, 0}}), ElementsAre("Far"));
    // A zero scale leaves no surface to hit and a matrix without an inverse.
    far->SetLocalScale(Vec3(0));
    EXPECT_THAT(NamesOnRay({{5, 0, 0}}), ElementsAre());

    // What moved and ended, or stopped catching rays, before the next ray is not looked at.
    Node* passing = Solid("Passing", {5, 0, 3});
    Node* screen = Solid("Screen", {5, 0, 6});
    // Both are found once at their first places, so the changes below fall between two rays.
    EXPECT_THAT(NamesOnRay({{5, 0, 0}}), ElementsAre("Passing", "Screen"));
    passing->SetLocalPosition({5, 0, 2});
    screen->SetLocalPosition({5, 0, 5});
    screen->GetComponent<Collider>()->SetCatchesRays(false);
    DestroyNow(passing);
    EXPECT_THAT(NamesOnRay({{5, 0, 0}}), ElementsAre());
}

TEST_F(WorldTest, ANestedPartWinsOverTheCombinedColliderOfItsGroup)
{
    Node* group = world.CreateNode("Group");
    auto* combined = group->AddComponent<MeshCollider>();
    // The group sits at the origin, so the part's world matrix also places its box correctly
    // inside the group's combined mesh.
    Node* part = Solid("Part", {0.1, 0, 5.3}, group);
    part->SetLocalRotation(FromEuler({13, 27, 0}));
    // Mirroring reverses the winding of the triangles. The hit must still be on the near face, at
    // 5 - 0.5 = 4.5, and not on the far one.
    const Mat4 mirrored = ComposeMatrix({3, 0, 5}, NoRotation, {-1, 1, 1});
    combined->SetMesh(Mesh::Combine({{Mesh::Box(), part->LocalToWorld()}, {Mesh::Box(), mirrored}}));

    // Part and group have the same surface here, and their distances may differ by rounding. Many
    // rays make sure that the part comes first whichever way the rounding falls.
    for (double x = -0.3; x < 0.3; x += 0.01)
        EXPECT_THAT(NamesOnRay({{x, 0, 0}}), ElementsAre("Part", "Group"));
    EXPECT_NEAR(world.Raycast({{3, 0, 0}}).value().distance, 4.5, 1e-6);
    EXPECT_EQ(combined->GetMesh()->SubMeshCount(), 2);
    // Combining nothing gives a mesh without triangles, which a collider must accept and never
    // report.
    combined->SetMesh(Mesh::Combine({}));
    EXPECT_THAT(NamesOnRay(), ElementsAre("Part"));
}

TEST_F(WorldTest, WhatIsSeenAlongARayIsBehindWhatIsDrawnAlmostFullySeeThrough)
{
    // Gives the node a new material each time, so no earlier paint carries over.
    const auto paint = [](Node* node, Material::Alpha mode, float alpha) {
        auto material = std::make_shared<Material>();
        material->alphaMode = mode;
        material->color.a = alpha;
        node->GetComponent<Renderer>()->SetSharedMaterials({material});
    };
    const auto seen = [this] {
        const auto hit = world.RaycastSeen({});
        return hit ? hit->node->Name() : QString();
    };
    EXPECT_EQ(seen(), "");
    Node* front = Solid("Front", {0, 0, 3});
    Node* back = Solid("Back", {0, 0, 6});

    struct Case
    {
        Material::Alpha mode;
        float alpha;
        const char* seen;
    };
    // Only blended materials let the view through, and only when faint enough: 0.3 does, 0.5 does
    // not. The alpha of opaque and cutout ones is ignored.
    for (const auto& [mode, alpha, expected] :
         {Case{Material::Alpha::Blend, 0.3F, "Back"}, Case{Material::Alpha::Blend, 0.5F, "Front"},
          Case{Material::Alpha::Opaque, 0.3F, "Front"}, Case{Material::Alpha::Cutout, 0.3F, "Front"}}) {
        paint(front, mode, alpha);
        EXPECT_EQ(seen(), expected) << int(mode) << " " << alpha;
    }
    EXPECT_EQ(world.Raycast({})->node->Name(), "Front");

    // Where only clear things are hit, the nearest is what is seen.
    paint(front, Material::Alpha::Blend, 0.3F);
    paint(back, Material::Alpha::Blend, 0.1F);
    EXPECT_EQ(seen(), "Front");

    // A group hit through its combined collider is as clear as what is drawn below it.
    Node* group = world.CreateNode("Group");
    group->SetLocalPosition({0, 0, 1});
    Node* cover = Solid("Cover", {}, group);
    // The ray can now hit the group only through the group's own collider, while the cover is what
    // is drawn.
    cover->GetComponent<Collider>()->SetEnabled(false);
    paint(cover, Material::Alpha::Blend, 0.2F);
    group->AddComponent<MeshCollider>(Mesh::Box());
    // A disabled renderer draws nothing, so it must not make the group count as solid.
    group->AddComponent<MeshRenderer>()->SetEnabled(false);
    paint(front, Material::Alpha::Opaque, 1);
    EXPECT_EQ(seen(), "Front");
    paint(cover, Material::Alpha::Opaque, 0.2F);
    EXPECT_EQ(seen(), "Group");
}

TEST_F(WorldTest, ABoltJoinsItsEndsAndStaysNearTheLineBetweenThem)
{
    auto* bolt = world.CreateNode("Bolt")->AddComponent<LightningBolt>();
    bolt->startObject = Solid("A", {0, 0, 0});
    bolt->endObject = Solid("B", {10, 0, 0});
    bolt->startOffset = bolt->endOffset = AxisUp;
    // Trigger picks new random points each time, so two bolts between the same ends differ.
    bolt->Trigger();
    const auto first = bolt->points;
    bolt->Trigger();

    EXPECT_NE(bolt->points, first);
    ASSERT_EQ(first.size(), 9U);
    // Nine points make eight steps of 10 / 8 = 1.25. Points 0 and 8 must match the ends exactly;
    // those between may stray by up to 0.75.
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_TRUE(Near(first[i], {1.25 * double(i), 1, 0}, i % 8 == 0 ? 0 : 0.75));

    // Following, it stands as long as its ends do, so a still molecule is drawn once.
    const auto drawn = bolt->points;
    bolt->Follow();
    EXPECT_EQ(bolt->points, drawn);
    bolt->endObject->SetPosition({10, 2, 0});
    bolt->Follow();
    EXPECT_NE(bolt->points, drawn);
    EXPECT_TRUE(Near(bolt->points.back(), {10, 3, 0}, 0));
    // A changed offset counts as a moved end, just like a moved object: 2 - 1 = 1.
    bolt->endOffset = -AxisUp;
    bolt->Follow();
    EXPECT_TRUE(Near(bolt->points.back(), {10, 1, 0}, 0));
    const auto offset = bolt->points;
    bolt->Follow();
    EXPECT_EQ(bolt->points, offset);
}

} // namespace
} // namespace movra::test
