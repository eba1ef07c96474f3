/*
 * Drives the app from its start-up to a running session, through the same controls a player taps.
 * The constructor brings it to the home scene, with an empty scene to start from; `Open` then
 * switches to the play scene, and `PlayFor` and `Pause` work from there. Helpers wait on the app's
 * own state rather than for fixed times where they can.
 */
#include "support/session_test.h"

#include "cloud/cloud_manager.h"
#include "content/common/scene_frame.h"
#include "screens/navigation/screen_manager.h"

namespace resonel {
namespace {

void EmptyScene(Object& root) {
  content::BuildScene(root, content::Backdrop::NightSky, [](const auto&) {});
}

}  // namespace

SessionTest::SessionTest() : app({.scene = EmptyScene}) {
  app.Frames(1);
  state().EnumScreenType = GlobalEnums::eScreenType::SceneHome;  // the start-up waits out the splash screen
  app.Wait(3);
}

SessionTest::~SessionTest() { EXPECT_THAT(app.TakeErrors(), testing::IsEmpty()); }

void SessionTest::FinishOnboarding() {
  stats().OnboardingHistory = {eOnboardingState::PlayFinish, eOnboardingState::FinishedAsOldUser};
  CloudManager::Instance->SignInAnonymous();
  app.WaitUntil([] { return stats().IsSigned(); });
  app.Wait(3);
}

void SessionTest::Open(Type type) {
  state().SceneHomeScrollIndex = static_cast<int>(type);
  ScreenManager::Instance->ScreenChange(GlobalEnums::eScreenType::SceneMeditation);
  ArriveAtPlay();
}

void SessionTest::ArriveAtPlay() {
  app.WaitForScene("SceneMeditation");
  // This control does not come up on every visit, so it is tapped if it is there.
  if (app.Reaches("WaysContinue")) app.Tap("WaysContinue");
  WaitForControl("Play");
  app.Wait(1);  // the sounds of the scene before have been faded out
  // Drops what was reported on the way here, so that a test reads the session's events alone.
  app.TakeEvents();
}

void SessionTest::PlayFor(double seconds) {
  app.Tap("Play");
  WaitForSessionTime(seconds);
}

void SessionTest::WaitForSessionTime(double seconds) {
  const TiltManager& session = controller();
  // `seconds` is a reading of the session's timer, not a further wait: after `PlayFor(20)`, 30
  // waits for about 10 more. The limit leaves 2 seconds to spare.
  app.WaitUntil([&] { return session.meditationTimer >= seconds; }, seconds + 2);
}

void SessionTest::Pause() {
  app.Tap("PauseArea");
  WaitForControl("Play");
}

void SessionTest::WaitForControl(const std::string& name, double limit_seconds) {
  app.WaitUntil([&] { return app.Reaches(name); }, limit_seconds);
}

TiltManager& SessionTest::controller() {
  return *Ref<TiltManager>(Engine::Current().scenes().Find<TiltManager>());
}

std::vector<int> SessionTest::HistoryLengths() {
  std::vector<int> lengths;
  for (const auto& [key, entry] : state().PlayerData->history.HistoryRecords)
    lengths.push_back(entry.LenghtInSeconds);
  return lengths;
}

// Empties the driver's list whatever the name, so events of other names are lost to a later call.
std::vector<std::string> SessionTest::TakeEvents(std::string_view name) {
  std::vector<std::string> items;
  for (ReportedEvent& event : app.TakeEvents()) {
    if (event.name == name) items.push_back(std::move(event.items));
  }
  return items;
}

}  // namespace resonel
