/*
 * Places small annotated boxes before a fixed camera and checks which labels the layout shows and
 * where it puts them. Each label measures 120 by 40, so the expected positions can be worked out
 * exactly on a 1280 by 720 screen whose y grows upwards. `Annotate` fills the entity list, and
 * `Shown` runs the layout over it and returns the visible names. Tests read `LabelEnd` and the
 * other results from the entities afterwards.
 */
#include "study/annotations/AnnotationLayout.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/world/Renderer.h"
#include "tests/platform/support/TestWorld.h"

#include <gtest/gtest.h>

namespace movra::study {
namespace {

const Vec2 LABEL_SIZE{120, 40};

/// The camera looks along z from (0, 0, -10).
class AnnotationLayoutTest : public testing::Test, protected test::TestWorld
{
protected:
    AnnotationLayoutTest() { camera->GetNode()->SetPosition({0, 0, -10}); }

    Node* AddBox(const QString& name, const Vec3& position, double size)
    {
        Node* box = model->CreateChild(name);
        box->SetPosition(position);
        AddMesh(*box, Mesh::Box(Vec3(size)));
        box->AddComponent<MeshCollider>();
        return box;
    }

    /// A small box whose anchor, one of its corners, lies at that place.
    void Annotate(const QString& name, const Vec3& anchor)
    {
        // With the anchor at (0, 1, 0) the box is centred at (0.05, 1.05, 0.05), and the local
        // vertex of -0.05 on each axis leads back to the anchor.
        entities.push_back(
            {.Part = AddBox(name, anchor + 0.05, 0.1), .LabelText = name, .VertexPos = Vec3(-0.05), .IsEnabled = true});
    }

    QStringList Shown(const QStringList* only = nullptr)
    {
        // The first update pushes the labels away from the middle of the model, later ones from its origin.
        layout.Update(entities, *camera, model, only);
        layout.Update(entities, *camera, model, only);
        QStringList shown;
        for (const AnnotationEntity& entity : entities) {
            if (entity.IsShown)
                shown.prepend(entity.LabelText);
        }
        return shown;
    }

    Node* model = world.CreateNode("Model");
    Camera* camera = world.CreateNode("Camera")->AddComponent<Camera>();
    std::vector<AnnotationEntity> entities;
    AnnotationLayout layout{[](AnnotationEntity&) { return LABEL_SIZE; }};
};

TEST_F(AnnotationLayoutTest, ShowsTheFiveNearestAnchorsThatAreOnScreen)
{
    for (int i = 0; i < 7; ++i)
        Annotate(QString::number(i), {i * 0.5 - 1, 1, i});
    Annotate("behind the camera", {0, 0, -11});
    // Only 1 unit in front of the camera but 3 to the side: nearer than the numbered anchors, yet
    // outside the view.
    Annotate("beside the screen", {3, 0, -9});

    EXPECT_EQ(Shown(), QStringList({"0", "1", "2", "3", "4"}));
    const QStringList only{"6"};
    EXPECT_EQ(Shown(&only), only);
}

TEST_F(AnnotationLayoutTest, OnlyOpaqueObjectsHideAnAnchor)
{
    Annotate("Core", {0, 0, 0});
    // Spans z from -4 to -2, between the camera at -10 and the anchor at 0.
    const Node* cover = AddBox("Cover", {0, 0, -3}, 2);
    EXPECT_TRUE(Shown().isEmpty());

    cover->GetComponent<Renderer>()->Materials().front()->color.a = 0.3F;
    EXPECT_EQ(Shown(), QStringList{"Core"});
}

TEST_F(AnnotationLayoutTest, ALabelOnTheOutlineOfItsPartHoldsSteadyWithAVisibleLineFromEverySide)
{
    Annotate("Part", {0, 1, 0});
    for (int degrees = 0; degrees < 360; degrees += 3) {
        camera->GetNode()->RotateAround(Vec3(0), AxisUp, 3);
        ASSERT_EQ(Shown().size(), 1) << degrees;
        EXPECT_GE(entities[0].LineWidth, 1);
    }
}

TEST_F(AnnotationLayoutTest, KeepsLabelsOnScreenAndMovesTheNearerOfTwoDown)
{
    Annotate("far", {9, 5.5, 0.2});
    Annotate("near", {8.6, 5.2, 0});

    ASSERT_EQ(Shown().size(), 2);

    // The label keeps 64 pixels from the right and top edges. `LabelEnd` is the left edge at half
    // height here, hence the width of 120 and the half height of 20.
    EXPECT_EQ(entities[0].LabelEnd, Vec2(1280 - 64 - 120, 720 - 64 - 20));
    EXPECT_NEAR(entities[1].LabelEnd.y, entities[0].LabelEnd.y - 1.5 * LABEL_SIZE.y - 2.6, 1e-9);
}

TEST_F(AnnotationLayoutTest, StacksLabelsAboveTheControlsAtTheBottom)
{
    Annotate("low", {0.5, -5, 0});
    Annotate("nearer", {0.2, -4.9, -0.5});
    layout.SetControls({.bottomInset = 80});

    ASSERT_EQ(Shown().size(), 2);
    // The lower label rests on the inset: its centre is at 80 + 20 = 100, so the other must lie
    // above 140 to clear it.
    EXPECT_EQ(entities[0].LabelEnd.y, 80 + LABEL_SIZE.y / 2);
    EXPECT_GT(entities[1].LabelEnd.y, entities[0].LabelEnd.y + LABEL_SIZE.y);
}

TEST_F(AnnotationLayoutTest, KeepsLabelsBesideToolbarsAndPanelsAndBelowTheHeader)
{
    Annotate("under the panel", {-7, 0, 0});
    Annotate("beside the panel", {7, 5.5, 0});
    layout.SetControls(
        {.topInset = 120, .covers = {{{240, 400}, {300, 500}}, {{40, 360}, {60, 400}}, {{1040, 500}, {300, 300}}}});

    ASSERT_EQ(Shown().size(), 2);
    for (const AnnotationEntity& entity : entities) {
        // `LabelEnd` is the side that faces the anchor. A label to the right of its point starts
        // there, one to the left ends there.
        const double left = entity.LabelEnd.x - (entity.LabelEnd.x > entity.Point.x ? 0 : LABEL_SIZE.x);
        // The covers are given as centre and size: the panel ends at 240 + 150 = 390, and the one
        // on the right begins at 1040 - 150 = 890.
        EXPECT_GT(left, 390);
        EXPECT_LT(left + LABEL_SIZE.x, 890);
        EXPECT_LE(entity.LabelEnd.y + LABEL_SIZE.y / 2, 720 - 120);
    }
}

} // namespace
} // namespace movra::study
