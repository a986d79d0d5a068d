#include "core/scenes/SceneLoader.h"
#include "tests/journeys/support/Journey.h"

namespace movra::test {

using StartJourney = Journey;

TEST_F(StartJourney, ReachesTheMenuAgainAfterAReloadAndARestart)
{
    Start();
    Service<core::SceneLoader>().ReloadScenes();
    WaitForReload();
    Restart();
    EXPECT_TRUE(user().Sees("MainMenu"));
}

} // namespace movra::test
