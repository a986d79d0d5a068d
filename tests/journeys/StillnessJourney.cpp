#include "platform/world/Camera.h"
#include "platform/world/LineRenderer.h"
#include "platform/world/Renderer.h"
#include "platform/world/World.h"
#include "tests/journeys/support/SettledModes.h"

namespace movra::test {
namespace {

/// What the view sends to the renderer: where each part is, whether it shows and how it looks, the lines, and the
/// camera.
struct DrawnWorld
{
    std::vector<Mat4> placements;
    std::vector<bool> shown;
    std::vector<Material> materials;
    std::vector<std::vector<Vec3>> lines;
    Mat4 camera{1};

    bool operator==(const DrawnWorld&) const = default;
};

class StillnessJourney : public SettledModes
{
protected:
    DrawnWorld Drawn()
    {
        DrawnWorld drawn;
        const World& world = Service<World>();
        for (const Renderer* renderer : world.FindComponents<Renderer>()) {
            drawn.placements.push_back(renderer->GetNode()->LocalToWorld());
            drawn.shown.push_back(renderer->IsLive());
            for (const MaterialPtr& material : renderer->SharedMaterials())
                drawn.materials.push_back(*material);
        }
        for (const LineRenderer* line : world.Live<LineRenderer>())
            drawn.lines.push_back(line->points);
        if (const Camera* camera = world.MainCamera())
            drawn.camera = camera->GetNode()->LocalToWorld();
        return drawn;
    }
};

// Nobody at the machine: whatever mode is open and whatever box is over it, the picture stands, and so nothing is
// drawn again in frame after frame for minutes.
TEST_F(StillnessJourney, ASettledModeChangesNothingThatIsDrawn)
{
    Start();
    for (const auto& [name, open] : Modes()) {
        SCOPED_TRACE(name.toStdString());
        open();
        Advance(SETTLING);
        const DrawnWorld before = Drawn();
        const QImage picture = stage().Grab();
        Advance(4s);
        EXPECT_TRUE(Drawn() == before);
        EXPECT_TRUE(stage().Grab() == picture);
        user().Screenshot("still-" + name);
        LeaveForTheMenu();
    }
}

} // namespace
} // namespace movra::test
