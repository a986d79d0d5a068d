/*
 * Studies a model by its parts: takes it apart and puts it together, drags atoms, follows labels
 * and their links, and runs the automatic tour. The tests act through the interface but measure in
 * the scene, comparing node positions, the camera and the state of services with values noted
 * before the action. Animations need scene time, so each test lets time pass before it looks at
 * where things have come to rest.
 */
#include "core/settings/ILocalSettings.h"
#include "platform/world/LightningBolt.h"
#include "platform/world/World.h"
#include "scene/parts/SelectionController.h"
#include "study/annotations/AnnotationController.h"
#include "study/sockets/SocketVisualStateController.h"
#include "study/tour/AutoExplorePlayer.h"
#include "tests/journeys/support/CourseJourney.h"
#include "tests/journeys/support/Samples.h"
#include "ui/controls/ProgressBar.h"
#include "ui/controls/Toggle.h"

namespace movra::test {
namespace {

class PartStudyJourney : public CourseJourney
{
protected:
    // The name must belong to a ui::Toggle, since the cast yields null for another kind of item.
    ui::Toggle& ToggleNamed(const QString& name) { return *qobject_cast<ui::Toggle*>(user().Find(name)); }
    // Counts the line renderers alive in the whole world, not only those of one atom.
    qsizetype BondStrokes() { return std::ssize(Service<World>().Live<LineRenderer>()); }

    // Both toggles must be locked while the parts move; the clicked one being free again marks the
    // end. The ASSERT leaves only this helper, so a calling test goes on after it fails.
    void SwitchAssembly(const QString& toggle)
    {
        const bool wasAssembled = Course().IsModelAssembled();
        user().Click(toggle);
        EXPECT_FALSE(ToggleNamed("assemblyRight").IsInteractable());
        EXPECT_FALSE(ToggleNamed("interactionLeft").IsInteractable());
        ASSERT_TRUE(RunUntil([&] { return ToggleNamed(toggle).IsInteractable(); }));
        EXPECT_NE(Course().IsModelAssembled(), wasAssembled);
    }

    // The order is that of the subtree, so two lists taken from the same model can be compared
    // index by index.
    std::vector<Vec3> Positions()
    {
        std::vector<Vec3> positions;
        for (const Node* node : Course().Model->Subtree())
            positions.push_back(node->Position());
        return positions;
    }

    // An empty name means that nothing is selected, which is how the end of the tour is
    // recognised.
    QString SelectedName()
    {
        const scene::CourseMesh* part = Service<scene::SelectionController>().SelectedObject();
        return part ? part->Data.name : QString();
    }
};

TEST_F(PartStudyJourney, ModelsComeApartAndGoTogetherExactly)
{
    for (const QString& id : {Sample::Gearbox, Sample::Microscope, Sample::Engine}) {
        OpenCourse(id);
        const std::vector<Vec3> home = Positions();

        SwitchAssembly("assemblyLeft");
        EXPECT_NE(Positions(), home);
        user().Screenshot("assembly-apart-" + id);

        SwitchAssembly("assemblyRight");
        const std::vector<Vec3> back = Positions();
        // Compared node by node with a small tolerance, so that a failure names the part that did
        // not come home.
        for (std::size_t node = 0; node < home.size(); ++node)
            EXPECT_LT(glm::distance(back[node], home[node]), 1e-5)
                << Course().Model->Subtree()[node]->Name().toStdString();
    }
}

TEST_F(PartStudyJourney, AtomsAreDraggedOutAndInAndTheirBondsFollow)
{
    OpenCourse(Sample::Acrylonitrile);
    // A double bond counts as two strokes and a triple bond as three: three C-H, one C=C, one C-C
    // and one C≡N give 3 + 2 + 1 + 3 = 9. Pulling the nitrogen away takes its three, which leaves
    // 6.
    EXPECT_EQ(BondStrokes(), 9);
    user().Screenshot("bonds");
    user().Click("interactionRight");
    const Vec3 eye = Orbit().CameraPosition();
    const Vec3 home = ModelNode("N").Position();
    const auto& hint = *ModelNode("N").GetComponent<study::SocketVisualStateController>();
    const QPoint start = PixelOn("N");
    // Goes 190 pixels towards the half of the window with more room: from y = 400 up to 210, from
    // y = 300 down to 490.
    const QPoint away = start + QPoint(0, start.y() > 360 ? -190 : 190);

    user().Press(start);
    user().MoveTo(away);
    EXPECT_EQ(hint.VisualState(), study::SocketVisualState::Visible);
    EXPECT_EQ(BondStrokes(), 6);
    user().Screenshot("drag-far");
    user().Release(away);
    Advance(1s);
    EXPECT_TRUE(ToggleNamed("assemblyRight").IsOn());
    // Dragging an atom must not have turned the camera.
    EXPECT_LT(glm::distance(Orbit().CameraPosition(), eye), 1e-6);

    // The atom stayed where it was let go, so it is picked up there.
    user().Press(away);
    user().MoveTo(start + QPoint(60, 40));
    EXPECT_EQ(hint.VisualState(), study::SocketVisualState::Overlapping);
    user().Screenshot("drag-near");
    user().Release(start + QPoint(60, 40));
    Advance(0.6);
    // Let go 60 by 40 pixels off its place, the atom must still end exactly at home, not just near
    // it.
    EXPECT_LT(glm::distance(ModelNode("N").Position(), home), 1e-9);
    EXPECT_FALSE(ToggleNamed("assemblyLeft").IsOn());
    EXPECT_EQ(BondStrokes(), 9);

    SwitchAssembly("assemblyLeft");
    EXPECT_EQ(BondStrokes(), 0);
}

TEST_F(PartStudyJourney, LabelsFollowTheOrbitAndALinkOpensItsCourse)
{
    OpenCourse(Sample::Gearbox);
    user().Click("descriptionLeft");
    user().Click("annotationsRight");
    Advance(0.5);
    user().Screenshot("annotations");

    qsizetype mostLabels = 0;
    // Turns the model by short drags until a link comes into view. The first three turns are made
    // in any case, so that the count of labels covers several views, and 40 turns are the limit.
    for (int turn = 0; turn < 40 && !(turn > 2 && user().Sees("annotationLink")); ++turn) {
        user().Drag({600, 100}, {650, 100});
        Advance(1s);
        mostLabels = std::max(mostLabels, user().FindAll("annotationLabel").size());
    }
    EXPECT_GE(mostLabels, 2);
    EXPECT_LE(mostLabels, 5);
    user().Screenshot("annotations-link");

    EXPECT_FALSE(user().Sees("globalBack"));
    user().Click("annotationLink");
    WaitForCourse(Sample::Engine);
    EXPECT_TRUE(user().Sees("globalBack"));
    EXPECT_FALSE(user().Sees("annotationLabel"));
    EXPECT_TRUE(user().Sees("globalBack"));
    user().Click("annotationsLeft");
    Advance(0.5);
    user().Screenshot("annotations-engine");

    // From here labels are shown only for those enabled by name, so one label is expected.
    Service<study::AnnotationController>().EnableSpecificAnnotations(true);
    Service<study::AnnotationController>().EnableAnnotationWithLabel("Water jacket");
    Frames();
    EXPECT_EQ(user().FindAll("annotationLabel").size(), 1);
    EXPECT_TRUE(user().Sees("Water jacket"));
    user().Click("annotationsRight");
    EXPECT_FALSE(user().Sees("annotationLabel"));

    user().Click("globalBack");
    WaitForCourse(Sample::Gearbox);
    EXPECT_FALSE(user().Sees("globalBack"));
}

TEST_F(PartStudyJourney, TheTourVisitsThePartsByNameAndEndsOnTheWholeModel)
{
    OpenCourse(Sample::Acrylonitrile);
    // Without speech, the visits keep to the times that the checks below count on.
    Service<core::ILocalSettings>().SetTTSEnabled(false);

    user().Click("playerPlay");
    Advance(3s);
    EXPECT_EQ(SelectedName(), "Cis hydrogen");
    EXPECT_LT(glm::distance(Orbit().CameraTarget(), ModelNode("H2").Position()), 0.01);
    const Vec3 eye = Orbit().CameraPosition();
    Advance(2s);
    // The camera keeps moving around while it visits a part.
    EXPECT_NE(Orbit().CameraPosition(), eye);
    // After 3 + 2 s a visit is half done, so it takes 10 s. The 5.1 s that follow pass that mark,
    // and the next part by name is selected.
    EXPECT_NEAR(qobject_cast<ui::ProgressBar*>(user().Find("tourProgress"))->Value(), 0.5, 0.02);
    user().Screenshot("tour");
    Advance(5.1);
    EXPECT_EQ(SelectedName(), "End carbon");

    user().Click("resetCamera");
    Advance(1s);
    user().Click(PixelOn("N"));
    EXPECT_EQ(SelectedName(), "Nitrogen");
    // A part picked by hand gets a full visit of its own, and the tour goes on from there by name:
    // "Trans hydrogen" follows "Nitrogen" and is the last.
    Advance(10.1);
    EXPECT_EQ(SelectedName(), "Trans hydrogen");
    Advance(11s);
    EXPECT_EQ(SelectedName(), "");
    EXPECT_EQ(Service<study::AutoExplorePlayer>().CurrentPlayStatus(), study::PlayStatus::Finished);
    // At the end the camera looks at the middle of the box around the whole model.
    EXPECT_LT(
        glm::distance(Orbit().CameraTarget(), scene::OrvelCameraManager::EncapsulateBounds({Course().Model}).Center()),
        0.01);
}

} // namespace
} // namespace movra::test
