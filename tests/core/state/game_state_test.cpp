/*
 * Checks how a GameState keeps its settings, hands out its texts and writes its logs. The fixture
 * starts a whole driver on a temporary folder that outlives it, so a second launch works as the
 * next run of the app and finds what the first one stored. Several tests put other values in the
 * state before a load or a reset, so that a call which did nothing would be noticed.
 */
#include "core/state/game_state.h"

#include <gmock/gmock.h>

#include <set>

#include "core/record/type_converter.h"
#include "platform/files/file_system.h"
#include "platform/settings/settings.h"
#include "support/driver.h"

namespace resonel {
namespace {

using platform::Json;
using testing::ElementsAre;

// The state object with its services, before any frame and so without the start-up.
class GameStateTest : public testing::Test {
 protected:
  GameStateTest() { Launch(); }

  // May be called again within a test. The old driver is gone before the new one opens the same
  // folder, and state then refers to the new object, without its settings being loaded.
  void Launch() {
    driver.reset();
    driver.emplace(DriverOptions{.configuration = {.data_folder = folder.path()}});
    state = driver->engine().scenes().Create("GameState").Add<GameState>();
    state->InitializeGameState();
  }

  std::vector<std::string> Pick(int count) {
    std::vector<std::string> texts;
    while (count-- > 0) texts.push_back(state->GetRandomMessage());
    return texts;
  }

  // Declared first and so destroyed last, after the driver that works in it.
  TemporaryFolder folder;
  std::optional<Driver> driver;
  Ref<GameState> state;
};

TEST_F(GameStateTest, StoresItsDefaultsUnderTheirKeys) {
  // A value other than the default of 120 expected below, so that the reset shows.
  state->MeditationTimer = 1;
  state->InitializeGameState();
  state->LoadPlayerPrefs();
  state->SavePlayerPrefs();

  Json expected = Json::Parse(R"({"DateLastSignUpOnWelcomeExitShow":"1/1/0001 12:00:00 AM",
      "SleepPopupShownCounter":0,"eExperiment":-1,"MeditationTimer":120,"Intensity":0.5,"ReviewType":0,
      "WooshSoundOn":0,"SleepMode":0})");
  // Of the 7 chakras the one at index 3 is chosen by default, of the 12 virtues the one at index
  // 0.
  for (int i = 0; i < 7; ++i) expected.Set(fmt::format("Chakras{}", i), i == 3 ? 1 : 0);
  for (int i = 0; i < 12; ++i) expected.Set(fmt::format("Virtues{}", i), i == 0 ? 1 : 0);
  EXPECT_EQ(driver->StoredSettings(), expected);
}

TEST_F(GameStateTest, FindsItsSettingsInTheNextRunUntilTheyAreDeleted) {
  // Ties references to the fields, so the same call serves to assign all ten at once and to
  // compare them.
  const auto settings_of = [](RunValues& it) {
    return std::tie(it.DateLastSignUpOnWelcomeExitShow, it.SleepPopupShownCounter, it.eExperiment,
                    it.MeditationTimer, it.Intensity, it.ReviewType, it.WooshSoundOn, it.SleepMode,
                    it.Chakras, it.Virtues);
  };
  RunValues chosen;
  settings_of(chosen) =
      std::tuple(DateTime(2026, 5, 4, 21, 5, 9), 2, eExperiments::StandardSubtitleVirtue, 600, 0.35f, 3, true,
                 true, std::array{1, 0, 0, 0, 0, 0, 1}, std::array{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1});
  settings_of(*state) = settings_of(chosen);
  state->SavePlayerPrefs();

  Launch();
  state->LoadPlayerPrefs();
  EXPECT_EQ(settings_of(*state), settings_of(chosen));
  // Virtues 4 and 11 are both set above, and the first of them counts.
  EXPECT_EQ(state->SelectedVirtueIndex(), 4);

  state->DeletePlayerPrefs();
  Launch();
  // Also shows that a launch by itself stores nothing.
  EXPECT_EQ(driver->StoredSettings().Dump(), "{}");
}

// A flag of 2 reads as false, a virtue of -1 as 0 and a date that can't be read as the earliest
// one. With no virtue left at 1 the selected index is -1.
TEST_F(GameStateTest, MakesSenseOfOddStoredValues) {
  auto& settings = Service<platform::Settings>();
  settings.SetInt("WooshSoundOn", 2);
  settings.SetInt("Virtues0", -1);
  settings.SetString("DateLastSignUpOnWelcomeExitShow", "yesterday");
  state->WooshSoundOn = true;
  state->DateLastSignUpOnWelcomeExitShow = DateTime::Now();

  state->LoadPlayerPrefs();
  EXPECT_FALSE(state->WooshSoundOn);
  EXPECT_EQ(state->Virtues[0], 0);
  EXPECT_EQ(state->SelectedVirtueIndex(), -1);
  EXPECT_EQ(state->DateLastSignUpOnWelcomeExitShow, DateTime::Min());
}

TEST_F(GameStateTest, NumbersTheVersionByDroppingItsDots) {
  EXPECT_EQ(GameState::GetCurrentAppVersion(), 3430);
  // Without its dot this is "10b", which is no number and so counts as 0.
  driver->device().app_version = "1.0b";
  EXPECT_EQ(GameState::GetCurrentAppVersion(), 0);
}

TEST_F(GameStateTest, ShowsEveryTextOnceAndThenRepeatsThatOrderAcrossASave) {
  const std::vector<std::string> first_round = Pick(12);
  EXPECT_EQ(std::set(first_round.begin(), first_round.end()).size(), 12u);

  // The order of the second round must come from the saved list alone, so the list is replaced by
  // its own copy read back from bytes.
  const std::string file = TypeConverter::ToByteArray(&state->MessageList);
  state->MessageList = *TypeConverter::FromByteArray<GameState::Messages>(file);
  EXPECT_EQ(state->MessageList.lastUpdate, DateTime(2000, 1, 1));
  EXPECT_EQ(Pick(12), first_round);
}

TEST_F(GameStateTest, GivesATextEvenWhenAllAreResting) {
  state->MessageList.list = {{0, "only"}};
  EXPECT_THAT(Pick(3), testing::Each("only"));
  // The text with the highest number goes first: 7, then 2, then 1. A text given out has to fall
  // behind the others, or "oldest" would come three times.
  state->MessageList.list = {{1, "last"}, {7, "oldest"}, {2, "older"}};
  EXPECT_THAT(Pick(3), ElementsAre("oldest", "older", "last"));
  state->MessageList.list = {};
  EXPECT_EQ(state->GetRandomMessage(), "");
}

TEST_F(GameStateTest, RollsTheDebugLogOverAndKeepsErrorsApart) {
  auto& files = Service<platform::FileSystem>();
  // At exactly 20,000 characters the log still takes the 14 of the warning. The error then finds
  // 20,014, so the log moves to the backup and a new one starts.
  const std::string full(20'000, '\n');
  files.Write(folder.path() / "debug_log.txt", full);

  GameState::Log("fits", "", LogLevel::Warning);
  GameState::Log("broken", "", LogLevel::Error);
  // Compared inside EXPECT_TRUE, since EXPECT_EQ would print all 20,000 line breaks on a failure.
  EXPECT_TRUE(files.Read(folder.path() / "debug_log_bck.txt") == full + "Warning: fits\n");
  EXPECT_EQ(
      files.Read(folder.path() / "debug_log.txt"),
      "Error: ******* Log Continuation from debug_log_bck.txt on [5/4/2026 9:00:00 AM] ********\n\nbroken\n");
  EXPECT_EQ(files.Read(folder.path() / "error_log.txt"), "*** DateTime [5/4/2026 9:00:00 AM] ***\nbroken\n");

  // With the folder gone no log can be written, and logging must not bring down its caller.
  files.Remove(folder.path());
  EXPECT_NO_THROW(GameState::Log("nowhere to go", "", LogLevel::Error));
}

}  // namespace
}  // namespace resonel
