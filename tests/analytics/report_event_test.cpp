/*
 * Calls the report functions and compares the lines that reach the collecting client: event name,
 * item names, their order and the form of the values. Except for the replay event, lines are
 * matched whole, so a renamed, moved or added item fails a test. Time comes from the fixture's
 * clock, which has to be advanced before the call whose time is checked.
 */
#include "analytics/report_event.h"

#include "analytics/slider_percent.h"
#include "support/analytics_test.h"

namespace resonel::ReportEvent {
namespace {

using AnalyticsParameterValues::EnumCallerNames;
using AnalyticsParameterValues::EnumState;
using testing::ElementsAre;

using ReportEventTest = AnalyticsTest;

// Item order differs even between events that take the same arguments: unpause puts type and
// setting before meditation_time, cancel puts them last. The two leading flags are woosh and then
// sleep_mode, so true, false gives 'on', 'off'.
TEST_F(ReportEventTest, EachSessionEventHasItsOwnOrderOfItems) {
  using namespace UserEvents;
  // The strings go out as a list without quotes, [1,4].
  const SoundSetting chakras = std::vector<std::string>{"1", "4"};
  SendStartSoundSessionEvent(true, false, 120, SessionType::chakra, chakras, 9);
  SendPauseSoundSessionEvent(30, 120, 90);
  SendUnpauseSoundSessionEvent(false, true, 120, SessionType::chakra, chakras, 30, 90);
  SendBackgroundSoundSessionEvent(40);
  SendForegroundSoundSessionEvent(40, 600);
  SendCancelSoundSessionEvent(false, true, 120, SessionType::chakra, chakras, 50, 70);
  SendFinishSoundSessionEvent(true, false, 120, SessionType::chakra, chakras, 119);
  EXPECT_THAT(
      client.events,
      ElementsAre("Meditation state='start' woosh='on' sleep_mode='off' duration=120 type='chakra' "
                  "setting=[1,4] time_since_app_start=9",
                  "Meditation state='pause' meditation_time=30 duration=120 counter=90",
                  "Meditation state='unpause' woosh='off' sleep_mode='on' duration=120 type='chakra' "
                  "setting=[1,4] meditation_time=30 counter=90",
                  "Meditation state='background' meditation_time=40",
                  "Meditation state='foreground' meditation_time=40 time_in_background=600",
                  "Meditation state='cancel' woosh='off' sleep_mode='on' meditation_time=50 duration=120 "
                  "counter=70 type='chakra' setting=[1,4]",
                  "Meditation state='finish' woosh='on' sleep_mode='off' meditation_time=119 duration=120 "
                  "type='chakra' setting=[1,4]"));
}

// A missing setting or error keeps its item, with null as the value. The replay line is matched
// only as far as its setting, so the last argument, 3, is not checked here.
TEST_F(ReportEventTest, WhatIsMissingGoesOutAsNullAndHasNoLength) {
  UserEvents::SendReplaySoundSessionEvent(false, false, 60, UserEvents::SessionType::nature, std::nullopt, 3);
  DeveloperEvents::CloudMerge(EnumState::job, std::nullopt, "history");
  EngagementEvents::SendSignUpFailEvent(eUserSigningType::Google, std::nullopt);
  EXPECT_THAT(client.events,
              ElementsAre(testing::HasSubstr("state='replay' woosh='off' sleep_mode='off' duration=60 "
                                             "type='nature' setting=null"),
                          "CloudMerge event_name='job' type='history' error=null",
                          "Signup state='fail' signup_provider='Google' error=null"));
  // The missing setting is logged as having length 0, once.
  EXPECT_EQ(log.Count("soundSetting.Length:[0]"), 1);
}

TEST_F(ReportEventTest, ValuesKeepTheirForms) {
  // 3.274 s shows both precisions: 3.27 in the start event, 3 for app_time_session in the quit
  // event.
  time.Advance(std::chrono::milliseconds(3274));
  ApplicationEvents::SendAppStart();
  ApplicationEvents::SendAppQuit(75);
  ApplicationEvents::SendAppForeground(12);
  OnboardingEvents::SendCustomEvent(eOnboardingState::FirstInteraction, "caller_name", "swipe", "seconds", 4);
  // auto is a C++ keyword, so the enumerator carries an underscore, which the sent value drops.
  UserEvents::SendAffirmationState(true, EnumCallerNames::auto_);
  EngagementEvents::SendRateusCancelPanel("welcome", 8);
  // An omitted section leaves its item out, unlike a missing error, which goes out as null.
  MarketingEvents::SendUrlOpenEvent("signUp");
  MarketingEvents::SendUrlOpenEvent("signUp", "chart");
  EXPECT_THAT(client.events,
              ElementsAre("ApplicationStart time_since_app_start=3.27",
                          "Application state='quit' meditation_time_session=75 app_time_session=3",
                          "Application state='foreground' time_in_background=12",
                          "Onboarding step_id='FirstInteraction' seconds=4 caller_name='swipe'",
                          "AffirmationState state='on' caller_name='auto'",
                          "Rateus state='cancel' section_name='welcome'", "UrlOpen name='signUp'",
                          "UrlOpen name='signUp' section_name='chart'"));
}

TEST(SliderPercent, RoundsHalvesToTheEvenStep) {
  // 0.25 lies midway between 20 and 30 and goes to 20, 0.75 midway between 70 and 80 and goes to
  // 80; 0.26 is past the middle and goes to 30.
  const std::pair<float, int> cases[] = {{0, 0},      {0.25f, 20}, {0.26f, 30},
                                         {0.35f, 40}, {0.75f, 80}, {1, 100}};
  for (const auto& [value, percent] : cases) EXPECT_EQ(SliderPercent(value), percent) << value;
}

}  // namespace
}  // namespace resonel::ReportEvent
