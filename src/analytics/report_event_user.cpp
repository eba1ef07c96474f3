/*
 * Reports what the user does with buttons, sliders, switches and sound sessions, and logs much of
 * it. The functions end in Report, which sends nothing while there is no AnalyticsManager; the log
 * lines are written regardless. The session functions share the one Meditation event and differ by
 * its state and by the keys they add. Nothing is kept between calls, so the caller has to supply
 * times and counters.
 */
#include "analytics/report_items.h"
#include "core/state/game_state.h"
#include "engine/base/strings.h"

namespace resonel::ReportEvent::UserEvents {
namespace {

// The log prefix is the same for every button, so only the name in brackets tells them apart.
// EnumButtonNames::sleep is reported as "sleep", which means that renaming a member changes the
// reported value.
void SendButton(EnumButtonNames button) {
  Report(event::Button, key::name, button);
  Log::Info("Analytics/SendButtonSleepEvent Button:[{}]", EnumName(button));
}

// Uses the same set of button names as SendButton but an event of its own, and writes no log line.
void SendSchedule(EnumButtonNames button) { Report(event::AffirmationSchedule, key::name, button); }

// The settings of a session, as the log shows them.
std::string Summary(bool woosh, bool sleepMode, int duration, SessionType type, const SoundSetting& setting) {
  // A missing sound setting is logged with length 0, just as an empty one is, so the log cannot
  // tell the two apart. A duration of 600 appears as "duration:[600]/s".
  return fmt::format("woosh:[{}], sleep:[{}], duration:[{}]/s, type:[{}], soundSetting.Length:[{}]",
                     Spelled(woosh), Spelled(sleepMode), duration, EnumName(type),
                     setting ? setting->size() : 0);
}

// Start and replay send the same keys and differ only in the state; the reporter is the calling
// function's name and goes to the log alone.
void SendBeginning(EnumState state, const char* reporter, bool woosh, bool sleepMode, int duration,
                   SessionType type, const SoundSetting& soundSetting, int timeSinceAppStart) {
  // Keys and values must alternate. Report refuses an odd number of items when compiling, but a
  // value placed after the wrong key would still compile.
  Report(event::Meditation, key::state, state, key::woosh, woosh, key::sleep_mode, sleepMode, key::duration,
         duration, key::type, type, key::setting, soundSetting, key::time_since_app_start, timeSinceAppStart);
  Log::Info("Analytics/{} {}, time_since_app_start:[{}]", reporter,
            Summary(woosh, sleepMode, duration, type, soundSetting), timeSinceAppStart);
}

}  // namespace

void SliderEdit(const std::string& sliderName, int sliderValue) {
  Report(event::SliderEdit, key::name, sliderName, key::relative_value, sliderValue);
  Log::Info("Analytics/SliderExit name:[{}] value:[{}]", sliderName, sliderValue);
}

void SendPlayDurationEdit() {
  // Read once, so that the report and the log carry the same number. GameState must exist by the
  // time this is called.
  const int seconds = GameState::Instance->MeditationTimer;
  Report(event::PlayDuration, key::value, seconds);
  Log::Info("Analytics/SendPlayDurationEdit value:[{}]", seconds);
}

void SendSoundPaceEdit(int sliderValue) {
  Report(event::SoundPace, key::value, sliderValue);
  Log::Info("Analytics/SendSoundPaceEdit value:[{}]", sliderValue);
}

// The bool reaches Report as it is and becomes "on" or "off" there; OnOff gives the log the same
// word.
void SendWoosh(bool on) {
  Report(event::Woosh, key::state, on);
  Log::Info("Analytics/SendWoosh state:[{}]", OnOff(on));
}

void SendSleep(bool on) {
  Report(event::SleepMode, key::state, on);
  Log::Info("Analytics/SendSleep state:[{}]", OnOff(on));
}

// MemberName drops a trailing underscore, as Report does, so the caller's name reads the same in
// the log as in the report.
void SendAffirmationState(bool on, EnumCallerNames caller) {
  Report(event::AffirmationState, key::state, on, key::caller_name, caller);
  Log::Info("Analytics/SendAffirmationState on:[{}] caller[{}]", Spelled(on), MemberName(caller));
}

void SendAffirmationScheduleButtonRowAdd() { SendSchedule(EnumButtonNames::add_row); }
void SendAffirmationSchedulePickTime() { SendSchedule(EnumButtonNames::pick_time); }
void SendAffirmationScheduleEditDay() { SendSchedule(EnumButtonNames::edit_day); }

// Writes no log line here, so the text, its length and its age go to the report alone.
void SendAffirmationTextEdit(int textLength, int lastTextAgeInDays, const OptionalText& textValue) {
  Report(event::AffirmationText, key::length, textLength, key::days_since_last_update, lastTextAgeInDays,
         key::value, textValue);
}

void SendButtonSleepEvent() { SendButton(EnumButtonNames::sleep); }
void SendButtonFocusesEvent() { SendButton(EnumButtonNames::focuses); }
void SendButtonFocusesSubEvent() { SendButton(EnumButtonNames::focuses_sub); }
void SendButtonChakrasEvent() { SendButton(EnumButtonNames::chakras); }
void SendButtonChakrasSubEvent() { SendButton(EnumButtonNames::chakras_sub); }

void SendStartSoundSessionEvent(bool woosh, bool sleepMode, int duration, SessionType type,
                                const SoundSetting& soundSetting, int timeSinceAppStart) {
  SendBeginning(EnumState::start, "SendStartSoundSessionEvent", woosh, sleepMode, duration, type,
                soundSetting, timeSinceAppStart);
}

void SendReplaySoundSessionEvent(bool woosh, bool sleepMode, int duration, SessionType type,
                                 const SoundSetting& soundSetting, int timeSinceAppStart) {
  SendBeginning(EnumState::replay, "SendReplaySoundSessionEvent", woosh, sleepMode, duration, type,
                soundSetting, timeSinceAppStart);
}

// Sends no session settings, only the two times and the counter; the log line has just the
// meditation time.
void SendPauseSoundSessionEvent(int meditationTime, int duration, int counter) {
  Report(event::Meditation, key::state, EnumState::pause, key::meditation_time, meditationTime, key::duration,
         duration, key::counter, counter);
  Log::Info("Analytics/SendPauseSoundSessionEvent meditationTime:[{}]/s", meditationTime);
}

// Repeats the settings that a pause leaves out and adds the meditation time and the counter. The
// counter does not appear in the log.
void SendUnpauseSoundSessionEvent(bool woosh, bool sleepMode, int duration, SessionType type,
                                  const SoundSetting& soundSetting, int meditationTime, int counter) {
  Report(event::Meditation, key::state, EnumState::unpause, key::woosh, woosh, key::sleep_mode, sleepMode,
         key::duration, duration, key::type, type, key::setting, soundSetting, key::meditation_time,
         meditationTime, key::counter, counter);
  Log::Info("Analytics/SendUnpauseSoundSessionEvent {}, meditationTime:[{}]",
            Summary(woosh, sleepMode, duration, type, soundSetting), meditationTime);
}

// Carries the same keys as an unpause. Its log line shows the settings only, so the meditation
// time and the counter have to be looked up in the report.
void SendCancelSoundSessionEvent(bool woosh, bool sleepMode, int duration, SessionType type,
                                 const SoundSetting& soundSetting, int meditationTime, int counter) {
  Report(event::Meditation, key::state, EnumState::cancel, key::woosh, woosh, key::sleep_mode, sleepMode,
         key::meditation_time, meditationTime, key::duration, duration, key::counter, counter, key::type,
         type, key::setting, soundSetting);
  Log::Info("Analytics/SendCancelSoundSessionEvent {}",
            Summary(woosh, sleepMode, duration, type, soundSetting));
}

// Like a cancel but without a counter, as the signature shows. Here too the meditation time is
// reported and not logged.
void SendFinishSoundSessionEvent(bool woosh, bool sleepMode, int duration, SessionType type,
                                 const SoundSetting& soundSetting, int meditationTime) {
  Report(event::Meditation, key::state, EnumState::finish, key::woosh, woosh, key::sleep_mode, sleepMode,
         key::meditation_time, meditationTime, key::duration, duration, key::type, type, key::setting,
         soundSetting);
  Log::Info("Analytics/SendFinishSoundSessionEvent {}",
            Summary(woosh, sleepMode, duration, type, soundSetting));
}

// The duration goes out under meditation_time: a call with 90 reports meditation_time 90 and has
// no duration key, while the log calls the number duration.
void SendBackgroundSoundSessionEvent(int duration) {
  Report(event::Meditation, key::state, EnumState::background, key::meditation_time, duration);
  Log::Info("Analytics/SendBackgroundSoundSessionEvent duration:[{}]/s", duration);
}

// Uses meditation_time for the duration as the background report does, and adds the time spent
// away under a key of its own.
void SendForegroundSoundSessionEvent(int duration, int timeInBackground) {
  Report(event::Meditation, key::state, EnumState::foreground, key::meditation_time, duration,
         key::time_in_background, timeInBackground);
  Log::Info("Analytics/SendForegroundSoundSessionEvent duration:[{}]/s, time_in_background:[{}]/s", duration,
            timeInBackground);
}

}  // namespace resonel::ReportEvent::UserEvents
