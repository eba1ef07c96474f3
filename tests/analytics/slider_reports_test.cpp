/*
 * Runs the app on a scene with a single slider and checks the analytics that tapping and dragging
 * it produce. The slider writes its pace to the game state, and two analytics components sit on
 * its object. Each check drains the events, so the next one sees just those that came after it.
 */
#include <gmock/gmock.h>

#include "analytics/analytics_slider_edit.h"
#include "analytics/analytics_sound_dynamics.h"
#include "content/common/scene_frame.h"
#include "content/kit/controls.h"
#include "core/state/game_state.h"
#include "support/driver.h"

namespace resonel {
namespace {

using testing::ElementsAre;

void SceneWithPaceSlider(Object& root) {
  content::BuildScene(root, content::Backdrop::NightSky, [](const content::SceneFrame& frame) {
    ui::Slider& slider = content::kit::Slider(frame.safe_area, "Pace");
    slider.changed.Add(slider, [](float pace) { GameState::Instance->Intensity = pace; });
    slider.object().Add<AnalyticsSliderEdit>();
    slider.object().Add<AnalyticsSoundDynamics>();
  });
}

TEST(SliderReports, EveryReleaseIsReportedAndOnlyANewPaceAndItsStepOnce) {
  DriverOptions options;
  options.scene = SceneWithPaceSlider;
  Driver app(options);
  app.Wait(3);
  // Drops the events of the start.
  app.TakeEvents();

  // The tap leaves the pace at 50, so the release is reported but no new pace.
  app.Tap("Pace");
  EXPECT_THAT(app.TakeEventLines(), ElementsAre(R"(SliderEdit {"name":"sound_pace","relative_value":50})"));
  app.Drag("Pace", {220, 0}, 0.2);
  EXPECT_THAT(
      app.TakeEventLines(),
      ElementsAre(R"(SliderEdit {"name":"sound_pace","relative_value":100})", R"(SoundPace {"value":100})",
                  R"(Onboarding {"step_id":"ScenePlaySoundPaceEdited","value":100})"));
  app.Drag("Pace", {-220, 0}, 0.2);
  EXPECT_THAT(app.TakeEventLines("SoundPace"), ElementsAre(R"(SoundPace {"value":0})"));
  // Two new paces were reported, but the onboarding step is recorded once.
  EXPECT_EQ(GameState::Instance->PlayerData->playerStats.OnboardingHistory.size(), 1u);
}

}  // namespace
}  // namespace resonel
