/*
 * Holds the event names and parameter keys as two sets of constants, so that reporters share one
 * spelling. Each constant's identifier equals its text, but only the text is sent. An event name
 * passed to ReportCusstumEvent is also what the rate limit counts by, so reports that differ only
 * in their parameters share one allowance.
 */
#pragma once

// The analytics service's vocabulary. Dashboards rely on every spelling here.

namespace resonel::AnalyticsEventNames {

inline constexpr char Onboarding[] = "Onboarding";
inline constexpr char SliderEdit[] = "SliderEdit";
inline constexpr char PlayDuration[] = "PlayDuration";
inline constexpr char SoundPace[] = "SoundPace";
inline constexpr char Woosh[] = "Woosh";
inline constexpr char SleepMode[] = "SleepMode";
inline constexpr char AffirmationState[] = "AffirmationState";
inline constexpr char AffirmationSchedule[] = "AffirmationSchedule";
inline constexpr char AffirmationText[] = "AffirmationText";
inline constexpr char Button[] = "Button";
inline constexpr char Meditation[] = "Meditation";
inline constexpr char SectionOpen[] = "SectionOpen";
inline constexpr char SectionClose[] = "SectionClose";
// Apart from Application, which carries the later changes of state: background, foreground, quit
// and the app update steps.
inline constexpr char ApplicationStart[] = "ApplicationStart";
inline constexpr char Application[] = "Application";
inline constexpr char CloudAuthMismatchProvider[] = "CloudAuthMismatchProvider";
inline constexpr char CloudAuthMismatchOnboardingState[] = "CloudAuthMismatchOnboardingState";
inline constexpr char CloudCustomSyncError[] = "CloudCustomSyncError";
// The step of the merge travels under event_name, not under state.
inline constexpr char CloudMerge[] = "CloudMerge";
inline constexpr char CloudMergeAnonymous[] = "CloudMergeAnonymous";
inline constexpr char Rateus[] = "Rateus";
inline constexpr char Signup[] = "Signup";
inline constexpr char UrlOpen[] = "UrlOpen";
inline constexpr char Dependencies[] = "Dependencies";
inline constexpr char InitializeCustomSync[] = "InitializeCustomSync";
// Sent by the AnalyticsManager itself when it mutes a name; event_name then holds the muted name.
inline constexpr char SpamReport[] = "SpamReport";

}  // namespace resonel::AnalyticsEventNames

namespace resonel::AnalyticsParameterNames {

// Whole seconds since the app started, added to the Application states that go through SendState.
inline constexpr char app_time_session[] = "app_time_session";
inline constexpr char auth_provider[] = "auth_provider";
inline constexpr char caller_name[] = "caller_name";
// In a SpamReport, the number of recent reports that set off the mute.
inline constexpr char counter[] = "counter";
inline constexpr char days_since_last_update[] = "days_since_last_update";
// Its meaning depends on the event: in a SpamReport it is the length of the mute in seconds, in
// SectionClose the time the caller passes in.
inline constexpr char duration[] = "duration";
inline constexpr char error[] = "error";
// Holds the name of another event in a SpamReport, but the process state in CloudMerge and
// CloudMergeAnonymous.
inline constexpr char event_name[] = "event_name";
inline constexpr char first_interaction[] = "first_interaction";
// Keeps its capitals, unlike the other keys in this set.
inline constexpr char IsInitialized[] = "IsInitialized";
inline constexpr char length[] = "length";
inline constexpr char local_data_onboarding_state[] = "local_data_onboarding_state";
inline constexpr char local_data_provider[] = "local_data_provider";
inline constexpr char meditation_time[] = "meditation_time";
inline constexpr char meditation_time_session[] = "meditation_time_session";
inline constexpr char name[] = "name";
inline constexpr char relative_value[] = "relative_value";
inline constexpr char section_name[] = "section_name";
inline constexpr char setting[] = "setting";
inline constexpr char signup_provider[] = "signup_provider";
inline constexpr char sleep_mode[] = "sleep_mode";
inline constexpr char state[] = "state";
inline constexpr char status[] = "status";
inline constexpr char step_id[] = "step_id";
// Goes with the foreground state only, as the length of the pause.
inline constexpr char time_in_background[] = "time_in_background";
inline constexpr char time_since_app_start[] = "time_since_app_start";
inline constexpr char time_since_scene_start[] = "time_since_scene_start";
inline constexpr char type[] = "type";
inline constexpr char user[] = "user";
// Also the key under which a changed sound pace enters the player's onboarding history.
inline constexpr char value[] = "value";
inline constexpr char woosh[] = "woosh";

}  // namespace resonel::AnalyticsParameterNames
