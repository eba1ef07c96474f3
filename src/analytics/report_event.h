#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analytics/analytics_parameter_values.h"
#include "core/helpers/global_enums.h"
#include "core/record/record_enums.h"

// Each reporter turns one happening into its event, and hands that to the AnalyticsManager. Times are whole
// seconds. A missing text or list goes out as null.
namespace resonel::ReportEvent {

using OptionalText = std::optional<std::string>;

namespace OnboardingEvents {

void SendCustomEvent(eOnboardingState state);
void SendCustomEvent(eOnboardingState state, const std::string& parName, double parDecValue);
void SendCustomEvent(eOnboardingState state, const std::string& parName, int parIntValue);
void SendCustomEvent(eOnboardingState state, const std::string& parStringName,
                     const OptionalText& parStringValue, const std::string& parName, int parIntValue);
void SendFirstInteraction(const std::string& actionName);

}  // namespace OnboardingEvents

namespace UserEvents {

void SliderEdit(const std::string& sliderName, int sliderValue);
void SendPlayDurationEdit();
void SendSoundPaceEdit(int sliderValue);
void SendWoosh(bool on);
void SendSleep(bool on);

void SendAffirmationState(bool on, AnalyticsParameterValues::EnumCallerNames caller);
void SendAffirmationScheduleButtonRowAdd();
void SendAffirmationSchedulePickTime();
void SendAffirmationScheduleEditDay();
void SendAffirmationTextEdit(int textLength, int lastTextAgeInDays, const OptionalText& textValue);

void SendButtonSleepEvent();
void SendButtonFocusesEvent();
void SendButtonFocusesSubEvent();
void SendButtonChakrasEvent();
void SendButtonChakrasSubEvent();

// A session's life. `duration` is its set length, `meditationTime` what has been meditated of it, and
// `counter` what is left on the count-down.
using SessionType = GlobalEnums::eSoundSessionType;
using SoundSetting = std::optional<std::vector<std::string>>;

void SendStartSoundSessionEvent(bool woosh, bool sleepMode, int duration, SessionType type,
                                const SoundSetting& soundSetting, int timeSinceAppStart);
void SendReplaySoundSessionEvent(bool woosh, bool sleepMode, int duration, SessionType type,
                                 const SoundSetting& soundSetting, int timeSinceAppStart);
void SendPauseSoundSessionEvent(int meditationTime, int duration, int counter);
void SendUnpauseSoundSessionEvent(bool woosh, bool sleepMode, int duration, SessionType type,
                                  const SoundSetting& soundSetting, int meditationTime, int counter);
void SendCancelSoundSessionEvent(bool woosh, bool sleepMode, int duration, SessionType type,
                                 const SoundSetting& soundSetting, int meditationTime, int counter);
void SendFinishSoundSessionEvent(bool woosh, bool sleepMode, int duration, SessionType type,
                                 const SoundSetting& soundSetting, int meditationTime);
// In these two, `duration` is the time meditated so far.
void SendBackgroundSoundSessionEvent(int duration);
void SendForegroundSoundSessionEvent(int duration, int timeInBackground);

// The service has no event for these.
inline void SendStartMantraSessionEvent(std::string_view /*mantraId*/, std::string_view /*location*/) {}
inline void SendStopMantraSessionEvent(std::string_view /*mantraId*/, float /*duration*/,
                                       std::string_view /*stopType*/) {}
inline void SendStopSleepEvent(std::string_view /*sleepId*/, float /*duration*/,
                               std::string_view /*stopType*/) {}

}  // namespace UserEvents

namespace ApplicationEvents {

void SendSectionOpenEvent(const std::string& section);
void SendSectionCloseEvent(const std::string& section, int duration);
void SendAppStart();
void SendAppBackground(int thisSessionMeditationsInSeconds);
void SendAppForeground(int pauseDuration);
void SendAppQuit(int thisSessionMeditationsInSeconds);
void SendAppUpdateStart();
void SendAppUpdateCancel();
void SendAppUpdateQuit();

}  // namespace ApplicationEvents

namespace DeveloperEvents {

void CloudAuthMismatchProvider(const OptionalText& authProviderName,
                               const OptionalText& localDataProviderName);
void CloudAuthMismatchOnboardingState(const OptionalText& authProviderName,
                                      const OptionalText& localDataOnboardingState);
void CloudCustomSyncError(const OptionalText& errormessage);
void CloudMerge(AnalyticsParameterValues::EnumState enumProcess, const OptionalText& errorMessage,
                const OptionalText& type);
void CloudMergeAnonymous(AnalyticsParameterValues::EnumState enumProcess, const OptionalText& errorMessage);

}  // namespace DeveloperEvents

namespace EngagementEvents {

void SendRateusStarted(const std::string& section);
void SendRateusOpenPanel(AnalyticsParameterValues::EnumCallerNames eCallerName, const std::string& section);
void SendRateusOpenPanelAutoShow(AnalyticsParameterValues::EnumCallerNames eCallerName,
                                 const std::string& section);
// The duration is no part of the event.
void SendRateusCancelPanel(const std::string& section, int duration);

void SendSignUpStartEvent(eUserSigningType provider);
void SendSignUpSuccessEvent(eUserSigningType provider);
void SendSignUpFailEvent(eUserSigningType provider, const OptionalText& error);
void SendSignUpCancelEvent(eUserSigningType provider);

// The service has no event for these.
inline void SendDeepLinkRequestedEvent(std::string_view /*url*/) {}
inline void SendSignUpFlowQuit() {}
inline void SendLogOutEvent() {}
inline void SendLogInEvent(std::string_view /*providerId*/) {}

}  // namespace EngagementEvents

namespace MarketingEvents {

// An empty section is left out.
void SendUrlOpenEvent(const std::string& name, const std::string& section = {});

// The service has no event for these.
using EngagementEvents::SendDeepLinkRequestedEvent;
using UserEvents::SendStartMantraSessionEvent;
using UserEvents::SendStopMantraSessionEvent;
using UserEvents::SendStopSleepEvent;
inline void SendExitSectionEvent() {}
inline void SendPromoAccountCreated() {}
inline void SendPromoAccountVerified() {}
inline void SendStartSoundSessionEvent(std::string_view /*programId*/, std::string_view /*location*/) {}
inline void SendStartSleepSessionEvent(std::string_view /*sleepId*/, std::string_view /*location*/) {}
inline void SendStopSoundSessionEvent(std::string_view /*programId*/, float /*duration*/,
                                      std::string_view /*stopType*/) {}

}  // namespace MarketingEvents

}  // namespace resonel::ReportEvent
