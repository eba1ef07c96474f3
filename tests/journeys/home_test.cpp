/*
 * Plays through the home scene by tapping, dragging and waiting, then checks the shared GameState,
 * the reachable controls, the sounds and the reported events. The fixture goes from the welcome
 * scene to home on a data folder that outlives the app, so a second Start reads back what the run
 * before it saved. Press lets a second pass after its tap, while a bare Tap lets none, which is
 * how some tests act in the middle of a fade. Taking the events empties the list, so tests do it
 * just before the step whose events they check.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/state/game_state.h"
#include "engine/audio/mixer.h"
#include "engine/ui/switch.h"
#include "sessions/audio/sound_manager.h"
#include "sessions/home/chakra_toggle.h"
#include "support/driver.h"

namespace resonel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Home : public testing::Test {
 protected:
  void SetUp() override { Start(); }
  void TearDown() override { EXPECT_THAT(app->TakeErrors(), IsEmpty()); }

  // Emplacing destroys a driver that is still there before the new one is built, and both use the
  // same folder. Calling this again is therefore a restart with the saved data.
  void Start() {
    app.emplace(DriverOptions{.configuration = {.data_folder = folder.path()}});
    app->WaitForScene("SceneWelcome");
    GoOnFromWelcome();
  }
  void GoOnFromWelcome() {
    Press("Continue");
    app->WaitForScene("SceneHome");
  }
  // Waits for the control, and for what it sets going.
  void Press(const std::string& control) {
    app->WaitUntil([&] { return app->Reaches(control); });
    app->Tap(control);
    app->Wait(1);
  }
  // Takes all the waiting events, so those with other names are dropped as well and a later call
  // finds just what was reported in between.
  std::vector<std::string> ItemsOf(const std::string& event_name) {
    std::vector<std::string> items;
    for (const ReportedEvent& event : app->TakeEvents()) {
      if (event.name == event_name) items.push_back(event.items);
    }
    return items;
  }
  static GameState& State() { return *GameState::Instance; }
  // Needs at least one sound in the mixer, and is read right after a tap, before another sound can
  // follow.
  const audio::Clip& LastSound() { return app->engine().Use<audio::Mixer>().sounds().back().clip; }

  // Declared before the app, so it is destroyed after it and the folder is still there while the
  // app shuts down.
  TemporaryFolder folder;
  std::optional<Driver> app;
};

TEST_F(Home, EachKindOfSessionIsPlayedToItsEndAndLeadsBackToTheAffirmation) {
  // The order matters: the last two rows replay what the second and third chose. Chakra3 is on
  // from the start, so pressing it after Chakra6 turns it off and leaves Chakra6 alone to give the
  // title.
  const struct {
    std::vector<std::string> presses;
    const char* title;
  } sessions[] = {
      {{"DeepSleep"}, "DEEP SLEEP"},
      {{"GoVirtues", "Virtue2", "Meditate"}, "EROTICISM"},
      {{"GoChakras", "Chakra6", "Chakra3", "Meditate"}, "SAHASRARA"},
      {{"PlayLastVirtue"}, "EROTICISM"},
      {{"PlayLastChakras"}, "SAHASRARA"},
  };
  for (const auto& [presses, title] : sessions) {
    SCOPED_TRACE(presses.front());
    for (const std::string& control : presses) Press(control);
    app->WaitForScene("SceneMeditation");
    if (app->Reaches("WaysContinue")) Press("WaysContinue");
    Press("Shorter");
    EXPECT_TRUE(app->Shows(title));
    Press("Play");
    app->Wait(60);
    Press("FinishClose");
    app->WaitForScene("SceneHome");
    EXPECT_TRUE(app->Reaches("EditAffirmation"));
    EXPECT_FALSE(app->Reaches("Meditate"));
    // The next row's first control is on the sleep page, but a session ends on the affirmation
    // page.
    Press("TabSleep");
  }
  // Five sessions of one minute each make 300 seconds, give or take 5.
  EXPECT_NEAR(State().PlayerData->playerStats.MeditationTimeTotal, 5 * 60, 5);
}

TEST_F(Home, OneVirtueAtMostIsChosenAndNoneClosesTheWayOn) {
  Press("GoVirtues");
  app->Tap("Virtue1");
  // The whole list is compared, so a virtue that was on before and stayed on would fail the test.
  EXPECT_THAT(State().Virtues, ElementsAre(0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(LastSound(), SoundManager::Instance->audioButtonOn);

  app->Tap("Virtue1");
  EXPECT_EQ(LastSound(), SoundManager::Instance->audioInfoShort);
  app->Wait(0.5);
  EXPECT_FALSE(app->Reaches("Meditate"));
  Press("TabSleep");
  // The two kinds of choice are separate: without a virtue its shortcut goes, while the one for
  // the chakras stays.
  EXPECT_FALSE(app->Reaches("PlayLastVirtue"));
  EXPECT_TRUE(app->Reaches("PlayLastChakras"));
}

TEST_F(Home, APlayButtonLeftInViewStartsNoSessionOnceItsChoiceIsGone) {
  Press("GoVirtues");
  Press("Virtue5");
  app->Tap("TabSleep");
  // Two frames are too few for the pages to finish moving, so Virtue5 can still be tapped while
  // PlayLastVirtue is already coming into view.
  app->Frames(2);
  app->Tap("Virtue5");  // off, as the pages move on
  app->Wait(1);
  app->Tap("PlayLastVirtue");
  app->Wait(2);
  EXPECT_EQ(app->scene(), "SceneHome");
  EXPECT_EQ(State().SelectedVirtueIndex(), -1);
}

TEST_F(Home, AChoiceUndoneWhileTheSceneFadesOutDoesNotEmptyTheSession) {
  Press("GoVirtues");
  Press("Virtue5");
  Press("TabSleep");
  app->Tap("PlayLastVirtue");
  app->Tap("TabVirtues");
  app->Wait(0.2);
  // The virtue may or may not be within reach during the fade. In both cases the session must keep
  // the virtue it was started with.
  if (app->Reaches("Virtue5")) app->Tap("Virtue5");
  app->WaitForScene("SceneMeditation");
  if (app->Reaches("WaysContinue")) Press("WaysContinue");
  EXPECT_TRUE(app->Shows("AUTHENTICITY"));
}

TEST_F(Home, TheChoicesOutliveTheAppAndTheListOpensAtTheChosenVirtue) {
  Press("GoChakras");
  Press("Chakra0");
  Press("TabVirtues");
  app->Drag("Virtue3", {0, -600}, 0.3);
  app->Wait(2);
  Press("Virtue11");
  app->Quit();

  Start();
  // Chakras add up, unlike virtues: Chakra0 joins chakra 3, which was on from the start.
  EXPECT_THAT(State().Chakras, ElementsAre(1, 0, 0, 1, 0, 0, 0));
  EXPECT_EQ(State().SelectedVirtueIndex(), 11);
  Press("GoVirtues");
  EXPECT_TRUE(app->Reaches("Virtue11"));
  EXPECT_FALSE(app->Reaches("Virtue0"));
}

TEST_F(Home, ASwipeReportsThePageLeftAndThatPageIsRememberedForTheNextVisit) {
  Press("GoChakras");
  // With the second that Press waited and the 0.1 of the drag, this makes about 12.5 seconds on
  // the page, hence the 12 or 13 in the pattern below.
  app->Wait(11.4);
  app->TakeEvents();
  app->Drag("HomePages", {200, 0}, 0.1);
  app->Wait(1);
  EXPECT_THAT(ItemsOf("SectionClose"),
              ElementsAre(testing::AllOf(HasSubstr("home_2"), testing::ContainsRegex(":1[23]"))));

  app->Back();
  app->WaitForScene("SceneWelcome");
  GoOnFromWelcome();
  EXPECT_TRUE(app->Reaches("Virtue0"));
}

TEST_F(Home, ComingBackFromASessionReportsOnlyThePagesSeen) {
  Press("GoVirtues");
  Press("Meditate");
  app->WaitForScene("SceneMeditation");
  if (app->Reaches("WaysContinue")) Press("WaysContinue");
  // Drops what was reported on the way into the session, so that what is left comes from the way
  // back.
  app->TakeEvents();
  Press("Back");
  app->WaitForScene("SceneHome");
  EXPECT_TRUE(app->Reaches("Virtue0"));
  EXPECT_THAT(ItemsOf("SectionClose"), IsEmpty()) << "the sleep page was not seen";

  app->Wait(11);
  app->Drag("HomePages", {200, 0}, 0.1);
  app->Wait(1);
  EXPECT_THAT(ItemsOf("SectionClose"),
              ElementsAre(testing::AllOf(HasSubstr("home_1"), testing::ContainsRegex(":1[23]"))));
}

TEST_F(Home, AnExplanationTakesThePagesPlaceAndHoldsThePagerStill) {
  Press("GoChakras");
  Press("InfoChakras");
  EXPECT_TRUE(app->Shows("seven centres along the spine"));
  EXPECT_FALSE(app->Reaches("Meditate"));
  // This stroke would turn the page if the pager still listened; the index must stay at 2.
  app->Stroke({50, 400}, {300, 0}, 0.1);
  app->Wait(14);
  EXPECT_EQ(State().SceneHomeScrollIndex, 2);

  app->TakeEvents();
  Press("InfoChakras");
  // The 15 is the second after the opening press plus the 14 waited above.
  EXPECT_THAT(ItemsOf("SectionClose"),
              ElementsAre(testing::AllOf(HasSubstr("info_chakras"), HasSubstr("15"))));
  EXPECT_TRUE(app->Reaches("Meditate"));
}

TEST_F(Home, TheBackKeyClosesAnOpenExplanationBeforeItLeavesHome) {
  for (const auto& [page, info] :
       {std::pair("TabVirtues", "InfoVirtues"), std::pair("TabChakras", "InfoChakras")}) {
    SCOPED_TRACE(info);
    Press(page);
    Press(info);
    app->Back();
    app->Wait(1);
    EXPECT_EQ(app->scene(), "SceneHome");
    EXPECT_TRUE(app->Reaches("Meditate")) << "the page is back in place of its explanation";
    app->Back();
    app->WaitForScene("SceneWelcome");
    GoOnFromWelcome();
  }
}

TEST_F(Home, ATabPressedWhileTheSceneFadesDoesNotChangeTheSession) {
  app->Tap("DeepSleep");
  // Follows the first tap with no wait, so it falls into the fade. The index must stay 0, the page
  // that DeepSleep is on.
  app->Tap("GoAffirmation");
  app->WaitForScene("SceneMeditation");
  EXPECT_EQ(State().SceneHomeScrollIndex, 0);
}

TEST_F(Home, APlainSwitchCanStandForAChakraToo) {
  Object& object = app->engine().scenes().Create("Switch");
  ui::Switch& control = object.Add<ui::Switch>();
  object.Add<ChakraToggle>().soundId = 3;
  // The toggle needs a frame to bring the switch in line with the state, where chakra 3 is on.
  app->Frames(1);
  EXPECT_TRUE(control.on());

  control.SetOn(false);
  EXPECT_EQ(State().Chakras[3], 0);
  EXPECT_EQ(State().PlayerData->playerStats.EnumCurrentOnboardingState(),
            eOnboardingState::SceneHomeChakraEdited);
}

TEST_F(Home, AStoredSessionLengthIsHeldToOneMinuteUpToSixHours) {
  // In seconds: 99999 is more than 27 hours and is cut to six, while 5 and -60 are raised to one
  // minute.
  const std::pair<int, const char*> cases[] = {
      {99999, "06 : 00 : 00"}, {5, "00 : 01 : 00"}, {-60, "00 : 01 : 00"}};
  for (const auto& [stored, shown] : cases) {
    SCOPED_TRACE(stored);
    // The app has to be gone before the file is written, or it could save its own settings over
    // it.
    app->Quit();
    std::ofstream(folder.path() / "settings.json") << fmt::format(R"({{"MeditationTimer":{}}})", stored);
    Start();
    Press("PlayLastChakras");
    app->WaitForScene("SceneMeditation");
    if (app->Reaches("WaysContinue")) Press("WaysContinue");
    app->WaitUntil([&] { return app->Reaches("Play"); });
    EXPECT_TRUE(app->Shows(shown));
    Press("Back");
    app->WaitForScene("SceneHome");
  }
}

TEST(HomeChart, NamesTheMonthOfTheLastDayInView) {
  Driver app({.now = std::chrono::sys_days(std::chrono::year(2026) / 5 / 31) + std::chrono::hours(9)});
  app.WaitForScene("SceneWelcome");
  app.WaitUntil([&] { return app.Reaches("Continue"); });
  app.Tap("Continue");
  app.WaitForScene("SceneHome");
  app.Tap("GoAffirmation");
  app.Wait(2);
  // The first view is 25 to 31 May; a page moves by six days.
  const std::pair<const char*, const char*> steps[] = {
      {nullptr, "May"}, {"ChartNext", "June"}, {"ChartPrev", "May"}, {"ChartPrev", "May"}};
  // The last days in view are 31 May, 6 June, 31 May and 25 May. The second view begins on 31 May
  // yet must say June, which tells the last day from the first.
  for (const auto& [button, month] : steps) {
    if (button) app.Tap(button);
    app.Wait(1);
    EXPECT_THAT(app.Texts(), testing::Contains(month)) << (button ? button : "the first view");
    EXPECT_THAT(app.Texts(), testing::Not(testing::Contains(month == std::string("May") ? "June" : "May")));
  }
}

}  // namespace
}  // namespace resonel
