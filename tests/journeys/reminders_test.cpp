/*
 * Sets reminders and writes affirmations on the affirmation page, then checks the planned
 * notifications, the page's texts, the saved record, the cloud and the reported events. The
 * fixture runs on a simulated clock and keeps one data folder, so a restart shows what was saved.
 * Press taps its controls one after another and waits briefly at the end. The permission for
 * notifications is scripted through the driver or its notification host, and tests withdraw it
 * midway to see when the app asks for it.
 */
#include <gmock/gmock.h>

#include "cloud/cloud_manager.h"
#include "core/state/game_state.h"
#include "engine/audio/mixer.h"
#include "engine/ui/label.h"
#include "engine/ui/shimmer.h"
#include "platform/json/json.h"
#include "platform/notifications/schedule_file.h"
#include "screens/reminders/afirmation_button.h"
#include "screens/reminders/autosuggestion_manager.h"
#include "screens/reminders/push_notifications_manager.h"
#include "screens/reminders/reminder_day_toggle.h"
#include "screens/reminders/reminder_record.h"
#include "sessions/audio/sound_manager.h"
#include "support/driver.h"
#include "support/named_zone.h"
#include "support/scripted_notification_host.h"

namespace resonel {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr char kNoReminder[] = "Set reminder for better self";
constexpr char kExplanation[] = "Get gentle reminders";

// Each test begins on the affirmation page, on Monday, 4 May 2026, at 09:00.
class Reminders : public testing::Test {
 protected:
  Reminders() { Start(); }
  ~Reminders() override { EXPECT_THAT(app->TakeErrors(), IsEmpty()); }

  // The offset counts from Monday 09:00 and not from the run before, so a test that restarts twice
  // has to pass a larger one the second time to keep the clock from going back.
  void Start(std::chrono::seconds later = 0s, glm::ivec2 size = {450, 975}) {
    if (app) {
      // Emplacing below destroys the old driver, so its errors are checked first. A test that
      // provokes errors has to take them before it comes here.
      EXPECT_THAT(app->TakeErrors(), IsEmpty());
    }
    DriverOptions options;
    options.configuration.data_folder = folder.path();
    options.now += later;
    options.size = size;
    options.first_scene = "SceneHome";
    app.emplace(options);
    // Fixes the zone, so that the expected times do not depend on the computer that runs the test.
    // It is provided to the current engine, so the driver has to exist first.
    Engine::Current().Provide(NamedZone("UTC"));
    app->Wait(3);
    Press({"GoAffirmation"});
    app->Wait(1);
    // Drops the events of the way here, so a test finds just those it causes.
    app->TakeEvents();
  }

  void Restart(std::chrono::seconds later = 10min) {
    app->Quit();
    Start(later);
  }

  // Each control gets up to two seconds to come within reach, but the pause comes once, after the
  // last tap.
  void Press(const std::vector<std::string>& controls) {
    for (const std::string& control : controls) {
      app->WaitUntil([&] { return app->Reaches(control); }, 2);
      app->Tap(control);
    }
    app->Wait(0.4);
  }

  // Taps without waiting, so the field must already be within reach. Type also ends the edit, so
  // each text needs a new call.
  void Write(const std::string& affirmation) {
    app->Tap("EditAffirmation");
    app->Type(affirmation);
  }

  void SignIn() {
    CloudManager::Instance->SignInAnonymous();
    app->WaitUntil([] { return CloudManager::Instance->IsInitialized; });
    app->Wait(2);
  }

  // One line for each notification, in the order the app lists them and not by date. Without an
  // affirmation the title is empty and the line ends in a space, as in "Wed 6 08:00 ".
  std::vector<std::string> Planned() {
    std::vector<std::string> planned;
    for (const auto& it : app->Notifications())
      planned.push_back(it.fire_time.Format("ddd d HH:mm ") + it.title);
    return planned;
  }

  // Counts the warnings in the mixer at this moment, not those since the start, so it has to be
  // asked while the sound still plays.
  int WarningsSounding() {
    return std::ranges::count(app->engine().Use<audio::Mixer>().sounds(),
                              SoundManager::Instance->audioWarningEasy, &audio::Mixer::Sound::clip);
  }
  // This and Ticked use the object they find without a check, so the affirmation page must be
  // loaded.
  bool Shining() { return app->engine().scenes().FindNamed("OpenSchedule")->Get<ui::Shimmer>()->playing(); }
  bool SwitchedOn() { return app->RecordJson()["me"]["A"].AsBool(); }
  bool Ticked(const std::string& day) {
    return app->engine().scenes().FindNamed(day)->Get<ReminderDayToggle>()->IsOn();
  }
  // From the welcome scene, as a person comes back to the affirmation page.
  void VisitAgain() {
    app->Back();
    app->WaitForScene("SceneWelcome");
    app->WaitUntil([&] { return app->Reaches("Continue"); });
    Press({"Continue"});
    app->WaitForScene("SceneHome");
    Press({"GoAffirmation"});
    app->Wait(1);
  }

  TemporaryFolder folder;
  std::optional<Driver> app;
};

TEST_F(Reminders, DaysTimesAndTheAffirmationArePlannedKeptShownAndCancelled) {
  EXPECT_THAT(app->Texts(), IsSupersetOf({"I am the Light", kNoReminder}));
  Press({"OpenSchedule"});
  EXPECT_THAT(app->Texts(), IsSupersetOf({"08:00", "12:00", "18:00", "20:00"}));
  // The picker goes to 21, then to 45, and one more minute makes 21:46.
  Press({"Row0Day0", "Row0Day2", "Row3Day0", "Row3Time", "Hour21", "Minute45", "MinuteMore", "TimeDone",
         "CloseSchedule"});
  // It is Monday 09:00: 08:00 has passed, so row 0 waits until Monday the 11th, while 21:46 is
  // still to come today.
  EXPECT_THAT(Planned(), ElementsAre("Mon 11 08:00 ", "Wed 6 08:00 ", "Mon 4 21:46 "));
  EXPECT_TRUE(app->Shows("Monday, 04 May 2026  21:46"));
  // The switch was not touched: choosing a day turned the reminders on, which is reported as
  // "auto".
  EXPECT_THAT(app->TakeEventLines("AffirmationState"),
              ElementsAre(HasSubstr(R"("on","caller_name":"auto")")));

  Write("Calm");
  // Starts at 21:45, a minute before the reminder. The 75 seconds waited below carry the clock
  // past 21:46.
  Restart(12h + 45min);
  EXPECT_THAT(Planned(), ElementsAre("Mon 11 08:00 Calm", "Wed 6 08:00 Calm", "Mon 4 21:46 Calm"));
  EXPECT_THAT(app->notification_host().shown, IsEmpty());
  app->Wait(75);
  ASSERT_EQ(app->notification_host().shown.size(), 1u);
  EXPECT_EQ(app->notification_host().shown[0].title, "Calm");
  // Wednesday the 6th comes before Monday the 11th, so it is the next date once today's has been
  // shown.
  EXPECT_TRUE(app->Shows("Wednesday, 06 May 2026  08:00"));

  Press({"ReminderSwitch"});
  EXPECT_THAT(Planned(), IsEmpty());
  EXPECT_THAT(app->notification_host().wake_times, IsEmpty());
  EXPECT_TRUE(app->Shows(kNoReminder));
  Press({"ReminderSwitch"});
  // Switching off cancels the plan but keeps the chosen days, so all three come back.
  EXPECT_EQ(Planned().size(), 3u);
  app->Wait(2);
  EXPECT_FALSE(Shining());
}

TEST_F(Reminders, TheAffirmationIsShownAsTypedAndAnUnchangedOneIsNotReported) {
  const std::string text = "<b>Ruhe</b> 平和 🌙";
  Write(text);
  EXPECT_THAT(app->Texts(), Contains(text));
  // The length counts UTF-16 units: 11 for the tags and the word, 2 spaces, 2 for the Chinese
  // characters and 2 for the moon, which is a single character.
  EXPECT_THAT(app->TakeEventLines("AffirmationText"), ElementsAre(HasSubstr(R"("length":17,)")));
  Write(text);
  EXPECT_THAT(app->TakeEvents(), IsEmpty());
  EXPECT_THROW(app->Type("locked again"), DriverError);
}

TEST_F(Reminders, ClosingTheWindowKeepsAnEditUnderWay) {
  SignIn();
  Press({"EditAffirmation"});
  // Pushed as raw input because Type would also finish the edit, and this one has to be open when
  // the app quits.
  app->engine().input().Push(TextInput{"Half a thou"});
  app->Frames(1);
  Restart();
  EXPECT_TRUE(app->Shows("Half a thou"));
}

// Where a caret of the affirmation's text stands on the screen within the field.
bool InView(ui::TextField& field, size_t index) {
  const ui::Box& box = ui::BoxOf(field.label->object());
  // The caret's place is relative to the corner of the text's box, so that corner is added before
  // the step to screen coordinates. An index equal to the text's length asks for the caret after
  // the last character.
  const Vec2 place = box.LocalRect().Min() + field.label->Lines().CaretAt(index).Center();
  return ui::BoxOf(field.object()).ScreenRect().Contains(box.ToScreen() * Vec4(place, 0, 1));
}

// The reference belongs to the current app and must be fetched again after a restart.
ui::TextField& AffirmationField() {
  return *Engine::Current().scenes().FindNamed("EditAffirmation")->Get<AfirmationButton>()->_InputField;
}

TEST_F(Reminders, AnAffirmationIsTypedUpToItsBoundAndReadsWholeOnThePageAndInTheReminder) {
  Start(0s, {270, 585});
  std::string text;
  while (text.size() < 975) text += "I am calm. ";
  Press({"EditAffirmation"});
  EXPECT_TRUE(app->Shows("14 / 120"));
  app->Type(text);
  // The text is longer than the bound and plain ASCII, so cutting bytes gives the same as cutting
  // characters.
  const std::string kept = text.substr(0, AutosuggestionManager::kLongestAffirmation);
  EXPECT_EQ(app->RecordJson()["me"]["V"].AsString(), kept);
  EXPECT_FALSE(app->Shows(" / 120")) << "the counter shows only while the text is typed";
  EXPECT_TRUE(InView(AffirmationField(), 0));
  EXPECT_TRUE(InView(AffirmationField(), kept.size()));

  Press({"OpenSchedule", "Row0Day1", "CloseSchedule"});
  EXPECT_THAT(Planned(), ElementsAre("Tue 5 08:00 " + kept));
}

// As one from an older app, or written elsewhere, may be.
TEST_F(Reminders, AVeryLongStoredAffirmationShowsItsStartAndScrollsToItsEnd) {
  std::string text;
  while (text.size() < 1000) text += "I am calm. ";
  // Written straight into the record, past the bound that typing keeps to; Initialize then makes
  // the page read it.
  reminders::CurrentMessaging().Value = text;
  app->engine().scenes().Find<AutosuggestionManager>()->Initialize();
  app->Wait(0.5);
  ui::TextField& field = AffirmationField();
  EXPECT_TRUE(InView(field, 0));
  EXPECT_FALSE(InView(field, text.size()));
  app->Stroke(ui::BoxOf(field.object()).ScreenRect().Center(), {0, 900}, 0.5);
  EXPECT_TRUE(InView(field, text.size()));
}

TEST_F(Reminders, AnAffirmationReachesTheCloudOrElseSurvivesTheNextMerge) {
  SignIn();
  Write("First");
  app->Wait(2);
  EXPECT_EQ(app->Cloud()["me"]["V"], "First");
  Restart();

  app->SetRejecting(true);
  Write("Second");
  app->Wait(3);
  app->Quit();
  // The refused write leaves errors, which would fail the check at the beginning of Start.
  app->TakeErrors();
  Start(20min);
  // The cloud still holds "First" here, so the merge must keep the device's newer text.
  EXPECT_TRUE(app->Shows("Second"));
  app->Background();
  app->Foreground();
  app->Wait(2);
  EXPECT_EQ(app->Cloud()["me"]["V"], "Second");
}

TEST_F(Reminders, ASwitchThatTheCloudMissedGetsThereWithTheNextMerge) {
  SignIn();
  Write("First");
  Restart();
  app->SetRejecting(true);
  Press({"OpenSchedule", "Row1Day4", "CloseSchedule"});
  app->Quit();
  app->TakeErrors();
  Start(20min);
  // Row 1 stands at 12:00 and day 4 is Friday, counted from Monday as 0.
  EXPECT_THAT(Planned(), ElementsAre("Fri 8 12:00 First"));
  EXPECT_EQ(app->Cloud()["me"]["A"], true);
}

TEST_F(Reminders, WithNoDayTheSwitchTurnsItselfOffAndPointsAtTheSchedule) {
  app->Tap("ReminderSwitch");
  // The switch lets about half a second pass before it gives up: no warning at 0.4 seconds, one at
  // 0.6.
  app->Wait(0.4);
  EXPECT_EQ(WarningsSounding(), 0);
  app->Wait(0.2);
  EXPECT_EQ(WarningsSounding(), 1);
  app->Wait(3);
  EXPECT_TRUE(Shining());
  EXPECT_FALSE(SwitchedOn());
  EXPECT_THAT(app->TakeEventLines(),
              ElementsAre(R"(AffirmationState {"state":"on","caller_name":"button_na"})"));
}

TEST_F(Reminders, ARestoredRecordMayHaveTheSwitchOnAndNoRows) {
  Messaging& messaging = GameState::Instance->PlayerData->messaging;
  // Days are what normally keep the switch on. With no rows at all, loading the scene has to turn
  // it off and plan nothing.
  messaging.SetReminderDates({});
  messaging.Active = true;
  app->engine().scenes().Load("SceneHome");
  app->Wait(1);
  EXPECT_FALSE(SwitchedOn());
  EXPECT_THAT(Planned(), IsEmpty());
}

TEST_F(Reminders, TheScheduleHoldsOneToSevenRowsOnTheSmallestScreenAndComesBackWithFour) {
  Start(0s, {360, 640});
  // Four rows and three more make the seven allowed, so the next press adds none and sounds the
  // warning.
  Press({"OpenSchedule", "AddRow", "AddRow", "AddRow"});
  EXPECT_EQ(WarningsSounding(), 0);
  Press({"AddRow"});
  EXPECT_EQ(WarningsSounding(), 1);
  EXPECT_THAT(app->Controls(),
              IsSupersetOf({"Row0Time", "Row6Time", "Row6Day6", "RemoveRow", "CloseSchedule"}));
  EXPECT_FALSE(app->Reaches("Row7Time"));
  EXPECT_FALSE(app->Reaches("HomePages"));

  // Six presses go from seven rows to one; the seventh must leave that last row in place.
  Press(std::vector<std::string>(7, "RemoveRow"));
  EXPECT_TRUE(app->Reaches("Row0Time"));
  EXPECT_FALSE(app->Reaches("Row1Time"));
  // Hour 0 turns 08:00 into 00:00, and one minute less wraps round to 23:59.
  Press({"Row0Time", "Hour0", "MinuteLess"});
  app->Back();
  app->Wait(1);
  EXPECT_EQ(app->scene(), "SceneHome") << "the picker keeps the back key to itself";

  Restart();
  Press({"OpenSchedule"});
  // The one row that was kept has its time, and the three removed ones are back with their usual
  // times.
  EXPECT_THAT(app->Texts(), IsSupersetOf({"23:59", "12:00", "18:00", "20:00"}));
}

TEST_F(Reminders, AFullScheduleNeedsNoScrollingOnATallScreenOrATablet) {
  for (const glm::ivec2 size : {glm::ivec2(450, 975), {450, 950}, {768, 1024}}) {
    SCOPED_TRACE(size.y);
    Start(0s, size);
    Press({"OpenSchedule", "AddRow", "AddRow", "AddRow"});
    EXPECT_THAT(app->Controls(), IsSupersetOf({"Row0Time", "Row6Day6", "RemoveRow", "CloseSchedule"}));
  }
}

TEST_F(Reminders, WithoutThePermissionTheScheduleStaysShutUntilItIsGiven) {
  app->SetPermission(false);
  Press({"OpenSchedule"});
  EXPECT_TRUE(app->Shows(kExplanation));
  // Putting the request aside must not stop it from coming up again at the next press; agreeing
  // then opens the settings once.
  Press({"DialogCancel", "OpenSchedule", "DialogOk"});
  app->Wait(1);
  EXPECT_EQ(app->notification_host().settings_opened, 1);
  EXPECT_FALSE(app->Reaches("CloseSchedule"));

  app->SetPermission(true);
  Press({"OpenSchedule", "Row0Day6"});
  // Withdrawn while the schedule is open, so closing asks again. The day just chosen stays planned
  // even if the request is put aside.
  app->SetPermission(false);
  Press({"CloseSchedule"});
  EXPECT_TRUE(app->Shows(kExplanation));
  EXPECT_THAT(Planned(), ElementsAre("Sun 10 08:00 "));
  Press({"DialogCancel"});
  app->Wait(1);
  EXPECT_THAT(Planned(), ElementsAre("Sun 10 08:00 "));
  EXPECT_TRUE(app->Shows("Enable Notifications: Don’t miss daily affirmations"));
}

TEST_F(Reminders, OneRequestRunsAtATimeAndLaterCanHoldForTheRun) {
  PushNotificationsManager& manager = *PushNotificationsManager::Instance;
  std::string answered;
  const auto ask = [&](char name, bool conditioned, bool forced) {
    // The callback may run long after this call, so it copies the name. The string then tells
    // which requests were answered, and in what order.
    manager.RaiseNotifPremissionPopup([&answered, name] { answered += name; }, 0, conditioned, forced);
    app->Wait(1);
  };
  app->notification_host().SetPermission(platform::NotificationPermission::NotRequested);
  ask('a', false, false);
  ask('b', false, /*forced=*/true);
  ask('c', false, false);
  app->SetPermission(true);
  app->Frames(1);
  // The forced request took the place of "a", and "c" came while "b" was still waiting, so both go
  // without an answer.
  EXPECT_EQ(answered, "b");

  app->notification_host().SetPermission(platform::NotificationPermission::NotificationsBlockedForApp);
  ask('d', /*conditioned=*/true, false);
  Press({"DialogCancel"});
  app->Wait(1);
  ask('e', /*conditioned=*/true, false);
  EXPECT_FALSE(app->Shows(kExplanation));
  // Putting "d" aside still answers it. After that a conditioned request shows nothing and gets no
  // answer for the rest of the run.
  EXPECT_EQ(answered, "bd");
}

TEST_F(Reminders, TheOtherPlatformsRequestExplainsItselfUnlessItIsAuthorized) {
  using enum EnumNotificationStatusIOS;
  const std::pair<EnumNotificationStatusIOS, const char*> cases[] = {
      {Authorized, nullptr}, {NotDetermined, "Continue"}, {Denied, "Open app settings"}};
  for (const auto& [status, button] : cases) {
    int answers = 0;
    // Joins the native status to the manager's request. The counter lives for one pass of the
    // loop, so the answer has to come within it.
    IOSNotificationHelper::_callback = [&](EnumNotificationStatusIOS native) {
      PushNotificationsManager::Instance->RequestNotificationPermissionIOS(native, [&] { ++answers; });
    };
    IOSNotificationHelper::NativeCallback(static_cast<int>(status));
    app->Wait(1);
    EXPECT_EQ(app->Shows(kExplanation), button != nullptr);
    if (button) {
      EXPECT_THAT(app->Texts(), Contains(button));
      Press({"DialogOk"});
      app->Wait(1);
    }
    // One answer for each status: at once if authorized, otherwise after the button.
    EXPECT_EQ(answers, 1);
  }
}

TEST_F(Reminders, ClosingWithTheLastDayOffTakesItsDateOffThePage) {
  Press({"OpenSchedule", "Row0Day1", "CloseSchedule"});
  ASSERT_FALSE(app->Shows(kNoReminder));
  // The same day is pressed again, which turns it off.
  Press({"OpenSchedule", "Row0Day1", "CloseSchedule"});
  EXPECT_TRUE(app->Shows(kNoReminder));
  EXPECT_THAT(app->Notifications(), IsEmpty());
}

TEST_F(Reminders, ADayTurnedOffStaysOffAndDoneKeepsWhatTheRowsHold) {
  // Tuesday goes on, and off again on the second visit. Row 2 then moves from 18:00 to 21:00
  // without having a day.
  Press({"OpenSchedule", "Row0Day1", "CloseSchedule", "OpenSchedule", "Row0Day1", "Row2Time", "Hour21",
         "TimeDone", "CloseSchedule"});
  app->TakeEvents();
  Press({"ReminderSwitch"});
  app->Wait(1);
  EXPECT_THAT(Planned(), IsEmpty());
  EXPECT_TRUE(app->Shows(kNoReminder));
  EXPECT_FALSE(SwitchedOn());
  // With no day left the switch cannot stay on, although the rows hold times.
  EXPECT_THAT(app->TakeEventLines("AffirmationState"), ElementsAre(HasSubstr("button_na")));

  SignIn();  // which builds the rows again from the record
  Press({"OpenSchedule"});
  EXPECT_FALSE(Ticked("Row0Day1"));
  EXPECT_THAT(app->Texts(), IsSupersetOf({"08:00", "12:00", "21:00", "20:00"}));
}

TEST_F(Reminders, TheBackKeyClosesTheScheduleAsDoneDoesAndOnlyThenLeavesHome) {
  Press({"OpenSchedule", "Row2Day3", "Row1Time"});
  app->Back();
  app->Wait(1);
  EXPECT_TRUE(app->Reaches("CloseSchedule")) << "the picker takes the key first";
  app->Back();
  app->Wait(1);
  EXPECT_EQ(app->scene(), "SceneHome");
  EXPECT_TRUE(app->Reaches("EditAffirmation"));
  EXPECT_FALSE(app->Reaches("CloseSchedule"));
  // Day 3 is Thursday, and row 2 still has its 18:00: the picker that the back key closed belonged
  // to row 1.
  EXPECT_THAT(Planned(), ElementsAre("Thu 7 18:00 "));
  EXPECT_TRUE(SwitchedOn());

  VisitAgain();
  Press({"OpenSchedule"});
  EXPECT_TRUE(Ticked("Row2Day3"));
}

TEST_F(Reminders, TheBackKeyPutsTheRequestForThePermissionAsideBeforeItLeavesHome) {
  app->SetPermission(false);
  Press({"OpenSchedule"});
  ASSERT_TRUE(app->Shows(kExplanation));
  app->Back();
  app->Wait(1);
  EXPECT_EQ(app->scene(), "SceneHome");
  EXPECT_FALSE(app->Shows(kExplanation));
  EXPECT_TRUE(app->Reaches("OpenSchedule"));
  // The back key counts as putting the request aside, not as agreeing to it.
  EXPECT_EQ(app->notification_host().settings_opened, 0);
  app->Back();
  app->WaitForScene("SceneWelcome");
}

TEST_F(Reminders, LoadingTheRowsIsNoEditAndAsksForNoPermission) {
  Press({"OpenSchedule"});
  for (const char* day : {"Row0Day0", "Row1Day1", "Row2Day2", "Row3Day3"}) Press({day});
  Press({"CloseSchedule"});
  // Drops the events of the four edits above. Signing in and coming back then load the rows anew,
  // which must report none.
  app->TakeEvents();
  SignIn();
  VisitAgain();
  EXPECT_THAT(app->TakeEventLines("AffirmationSchedule"), IsEmpty());
  Press({"OpenSchedule", "AddRow", "Row4Day4"});
  // Real edits are still reported after loading, so the empty list above does not come from silent
  // events.
  EXPECT_THAT(app->TakeEventLines("AffirmationSchedule"),
              ElementsAre(HasSubstr("add_row"), HasSubstr("edit_day")));
  Press({"CloseSchedule"});

  app->SetPermission(false);
  VisitAgain();
  EXPECT_FALSE(app->Shows(kExplanation));
  // The reminders are on, so the first press turns them off and the second turns them on again.
  Press({"ReminderSwitch", "ReminderSwitch"});
  app->Wait(1);
  EXPECT_TRUE(app->Shows(kExplanation)) << "turning the reminders on asks for what they need";
}

TEST_F(Reminders, DeletingTheUsersDataRemovesTheScheduleAndTheTimer) {
  SignIn();
  Press({"OpenSchedule", "Row0Day1", "CloseSchedule"});
  const auto file = folder.path() / platform::ScheduleFile::kFileName;
  // Makes sure that there is a file to remove, or its absence at the end would show nothing.
  ASSERT_TRUE(exists(file));
  app->Back();
  app->WaitForScene("SceneWelcome");
  CloudManager::Instance->DeleteUserData();
  app->Wait(3);
  app->Quit();
  EXPECT_FALSE(exists(file));
  EXPECT_THAT(app->notification_host().wake_times, IsEmpty());
}

}  // namespace
}  // namespace resonel
