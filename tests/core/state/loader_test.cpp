/*
 * Loads a second scene into a running app and checks that the managers which live on are kept,
 * while one destroyed beforehand is made again.
 */
#include "analytics/analytics_manager.h"
#include "content/managers.h"
#include "platform/system/online_services.h"
#include "screens/navigation/screen_manager.h"
#include "sessions/audio/sound_manager.h"
#include "support/cloud_test.h"

namespace resonel {
namespace {

using Loading = CloudTest;

TEST_F(Loading, AnotherSceneCreatesOnlyTheManagersThatAreMissing) {
  Scenes& scenes = Launch().engine().scenes();
  EXPECT_EQ(Service<platform::OnlineServices>().environment(), "production");
  const Ref<GameState> state = GameState::Instance;
  ScreenManager::Instance->object().Destroy();
  // Lets the destruction take effect, so that the manager is really missing when the scene loads.
  app().Frames(1);

  scenes.Register("Second", content::AddManagers);
  scenes.Load("Second");
  app().Wait(0.1);
  EXPECT_TRUE(state);
  for (const size_t count : {scenes.FindAll<GameState>().size(), scenes.FindAll<SoundManager>().size(),
                             scenes.FindAll<AnalyticsManager>().size(),
                             scenes.FindAll<ScreenManager>().size(), scenes.FindAll<CloudManager>().size()}) {
    // A 0 would mean a manager was not made again, a 2 that it was doubled.
    EXPECT_EQ(count, 1u);
  }
  EXPECT_THAT(app().TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace resonel
