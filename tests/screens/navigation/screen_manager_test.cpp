/*
 * Runs scene changes, exits and fades in an app whose screens are all the same plain scene. A
 * change fades the current scene out, swaps it under full cover, and the new scene's own Fading
 * uncovers it; fading() therefore looks the component up at each call. The tests step single
 * frames or wait set times to pin down when each part happens.
 */
#include "screens/navigation/screen_manager.h"

#include <gmock/gmock.h>

#include "content/common/scene_frame.h"
#include "content/kit/controls.h"
#include "core/state/game_state.h"
#include "engine/base/enum_names.h"
#include "engine/render/renderer.h"
#include "engine/render/surface.h"
#include "screens/navigation/component_extended.h"
#include "screens/navigation/fading.h"
#include "support/driver.h"
#include "support/engine_test.h"

namespace resonel {
namespace {

using GlobalEnums::eScreenType;
using testing::ElementsAre;
using testing::HasSubstr;

void PlainScene(Object& root) {
  content::BuildScene(root, content::Backdrop::NightSky, [](const content::SceneFrame& frame) {
    frame.canvas.Add<ui::Group>();
    ComponentExtended& controller = frame.canvas.Add<ComponentExtended>();
    content::kit::PrimaryButton(frame.safe_area, "Leave", "Leave").clicked.Add(controller, [&controller] {
      controller.ButtonExitPressed(1);
    });
  });
}

// Every screen is a plain scene here, so that nothing but the test switches.
class ScreenManagerTest : public testing::Test {
 protected:
  static DriverOptions Options() {
    DriverOptions options;
    options.scene = PlainScene;
    return options;
  }

  ScreenManagerTest() {
    app.Wait(1);
    // Registered under the names of the enum's values, the names by which a screen change loads
    // its scene.
    for (const EnumMember& screen : EnumMembers<eScreenType>()) {
      app.engine().scenes().Register(std::string(screen.name), PlainScene);
    }
  }

  void GoTo(eScreenType screen) {
    ScreenManager::Instance->ScreenChange(screen);
    app.Wait(1);
  }
  Fading& fading() { return *app.engine().scenes().Find<Fading>(); }

  // Declared before app, so that it is destroyed after it; the last test attaches the renderer to
  // it.
  std::optional<render::OffscreenSurface> surface;
  Driver app{Options()};
};

TEST_F(ScreenManagerTest, ChangesTheSceneUnderAFullCoverAndFadesBackIn) {
  app.engine().display().keep_awake = true;
  ScreenManager::Instance->ScreenChange(eScreenType::SceneHome);
  EXPECT_FALSE(app.engine().display().keep_awake);

  int frames = 0;
  float cover = fading().cover();
  EXPECT_EQ(cover, 0);
  // The cover is read before each frame, so after the loop it holds the value just before the
  // swap, which must be full. It may not fall on the way, and the swap has to come after 20 to 23
  // frames.
  for (; app.scene() != "SceneHome"; ++frames) {
    ASSERT_LT(frames, 23);
    ASSERT_GE(fading().cover(), cover);
    cover = fading().cover();
    app.Frames(1);
  }
  EXPECT_GE(frames, 20);
  EXPECT_EQ(cover, 1);
  EXPECT_GT(fading().cover(), 0.9);
  app.Frames(20);
  EXPECT_EQ(fading().cover(), 0);
}

using FadingTest = EngineTest;

TEST_F(FadingTest, ASlowFirstPictureDoesNotUseUpTheFadeIn) {
  Fading& fading = NewObject().Add<Fading>();
  fading.fadeTexture = render::Sprite::Solid(kBlack);
  Frames(1);
  EXPECT_EQ(fading.cover(), 1);
  // A fade lasts a third of a second, so counting all of these 0.3 seconds would leave only 0.1 of
  // the cover.
  Frames(1, /*step=*/0.3);
  EXPECT_GT(fading.cover(), 0.8);

  // The way out has to keep its time: the scene is changed when that is up.
  fading.StartFade(Fading::kOut);
  Frames(1, /*step=*/0.3);
  EXPECT_EQ(fading.cover(), 1);
}

TEST_F(ScreenManagerTest, IgnoresASecondChangeUntilTheNewSceneIsThere) {
  ScreenManager::Instance->ScreenChange(eScreenType::SceneHome);
  while (app.scene() != "SceneHome") {
    ScreenManager::Instance->ScreenChange(eScreenType::SceneMeditation);
    ASSERT_EQ(GameState::Instance->EnumScreenType, eScreenType::SceneHome);
    app.Frames(1);
  }
  GoTo(eScreenType::SceneMeditation);
  EXPECT_EQ(app.scene(), "SceneMeditation");
}

TEST_F(ScreenManagerTest, TheBackKeyLeadsFromHomeAndSplashToTheWelcome) {
  const std::pair<eScreenType, const char*> cases[] = {{eScreenType::SceneHome, "SceneWelcome"},
                                                       {eScreenType::SceneSplashscreen, "SceneWelcome"},
                                                       {eScreenType::SceneMeditation, "SceneMeditation"}};
  for (const auto& [from, to] : cases) {
    GoTo(from);
    app.Back();
    app.Wait(1);
    EXPECT_EQ(app.scene(), to) << EnumName(from);
  }
}

TEST_F(ScreenManagerTest, ABackButtonLocksTheSceneAndLeavesAfterItsDelay) {
  GoTo(eScreenType::SceneHome);
  app.Tap("Leave");
  EXPECT_FALSE(app.Reaches("Leave"));
  // One second of delay and a third of a second of fading end at about 1.33, between the looks at
  // 1.2 and 1.5 seconds.
  app.Wait(1.2);
  EXPECT_EQ(app.scene(), "SceneHome");
  app.Wait(0.3);
  EXPECT_EQ(app.scene(), "SceneWelcome");
}

TEST_F(ScreenManagerTest, TheDelayedExitHappensOnceAndOnTime) {
  int notices = 0;
  ScreenManager::Instance->OnBeforeExit.Add(app.log(), [&] { ++notices; });
  ScreenManager::Instance->OnExit();
  app.Wait(10);
  // The second call neither restarts the wait nor gives notice again: the app ends between 16.1
  // and 16.3 seconds after the first one, and the quit line is written ahead of that.
  ScreenManager::Instance->OnExit();
  app.Wait(6.1);
  EXPECT_TRUE(app.running());
  EXPECT_THAT(app.TakeEventLines("Application"), ElementsAre(HasSubstr(R"("state":"quit")")));
  app.Wait(0.2);
  EXPECT_FALSE(app.running());
  EXPECT_EQ(notices, 1);
}

TEST_F(ScreenManagerTest, QuitsWithoutAFade) {
  ScreenManager::Instance->ScreenChange(eScreenType::Quit);
  app.Frames(1);
  EXPECT_FALSE(app.running());
}

TEST_F(ScreenManagerTest, AfterADeletionItReportsAndQuitsAheadOfAPendingExit) {
  ScreenManager::Instance->OnExit();
  // Drops the lines written so far, so that the check below sees just what the deletion reports.
  app.TakeEvents();
  ScreenManager::Instance->OnQuitAfterUserDeleteAccount();
  EXPECT_THAT(app.TakeEventLines(), ElementsAre(HasSubstr(R"("state":"quit","meditation_time_session":0)")));
  app.Frames(1);
  EXPECT_FALSE(app.running());
}

TEST_F(ScreenManagerTest, ASlowFadeLeavesACoverThatCostsNoDrawingAndKeepsItsPaceToItself) {
  fading().StartFade(Fading::kOut, 3);
  app.Wait(1.5);
  EXPECT_NEAR(fading().cover(), 0.5, 0.01);
  app.Wait(1.6);
  EXPECT_EQ(fading().cover(), 1);

  render::RequireContext();
  render::Renderer::Current().Attach(surface.emplace(app.engine().display().size));
  app.Frames(1);
  const uint64_t drawn = render::Renderer::Current().frames_drawn();
  EXPECT_GT(drawn, 0u);
  // Nothing moves once the cover is full, so a whole second passes without another picture being
  // drawn.
  app.Wait(1);
  EXPECT_EQ(render::Renderer::Current().frames_drawn(), drawn);
  // The 3 seconds held for that one fade; without a length it is a third of a second again.
  EXPECT_FLOAT_EQ(fading().StartFade(Fading::kIn), 1 / 3.f);
}

}  // namespace
}  // namespace resonel
