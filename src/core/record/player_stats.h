#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/record/record_enums.h"
#include "core/record/section.h"

namespace resonel::inline Olvex::inline Common {

// The statistics, how the player is signed in, and the log of their way through the onboarding.
class PlayerStats : public Section {
 public:
  int MeditationTimeTotal = 0;  // seconds
  int AppVersion = 0;           // of the app that last started with this record
  bool IsReviewSubmitedProbably = false;
  Stamp oReviewSubmissionTime{int32_t{0}};
  Stamp oReviewPopupLastShown{int32_t{0}};
  eUserSigningType EnumUserSigningType = eUserSigningType::FirstTimeUser;
  std::vector<eOnboardingState> OnboardingHistory;  // oldest first; only ever appended to

  // Adds to the total, which stops at the most it can hold, as a total from the cloud may already be.
  void AddToTotal(int seconds) {
    MeditationTimeTotal =
        static_cast<int>(std::clamp<int64_t>(int64_t{MeditationTimeTotal} + seconds, 0, INT32_MAX));
  }

  // ---- Stamps

  void oTimeStampUpdate() { oTimeStamp = Stamp::Placeholder(); }
  // These two also stamp the section.
  void oReviewSubmissionTimeUpdate();
  void oReviewPopupLastShownUpdate();
  int64_t lReviewSubmissionTime() const { return oReviewSubmissionTime.Milliseconds(); }
  int64_t lReviewPopupLastShown() const { return oReviewPopupLastShown.Milliseconds(); }
  DateTime DateTimeStamp() const { return oTimeStamp.LocalTime(); }
  DateTime ReviewSubmissionTime() const { return oReviewSubmissionTime.LocalTime(); }
  DateTime ReviewPopupLastShown() const { return oReviewPopupLastShown.LocalTime(); }

  // ---- Sign-in

  bool IsFirstTimeUser() const { return EnumUserSigningType == eUserSigningType::FirstTimeUser; }
  bool IsUnsigned() const { return EnumUserSigningType == eUserSigningType::Unsigned; }
  bool IsAnonymous() const { return EnumUserSigningType == eUserSigningType::Anonymous; }
  bool IsGoogleSigned() const { return EnumUserSigningType == eUserSigningType::Google; }
  bool IsAppleSigned() const { return EnumUserSigningType == eUserSigningType::Apple; }
  bool IsSignedWithMail() const { return IsGoogleSigned() || IsAppleSigned(); }
  bool IsSigned() const { return IsAnonymous() || IsSignedWithMail(); }
  // The record belongs to an account, and nobody is signed in.
  bool ForceUserSigninOnAppStart() const;

  // ---- The onboarding log

  bool IsOnboardingStarted() const;
  bool IsOnboardingAboutStarted() const;
  bool IsOnboardingAboutComplete() const;
  bool IsOnboardingHomeSceneFirstInteractionPerformed() const;
  bool IsOnboardingSigned() const;
  bool IsOnboardingSignedAnonymously() const;
  bool IsOnboardingHasFinishSession() const;
  bool IsOnboardingHasFinishValidSession() const;
  bool IsOnboardingFinished() const;
  eOnboardingState EnumCurrentOnboardingState() const;

  // Each appends the state unless a switch forbids it, and says whether it did. An appended state goes to the
  // cloud at once, which stamps the section there, and is reported with the given properties.
  bool OnboardingHistoryStateAdd(eOnboardingState newState, bool allowUpdateIfOnboardingFinished,
                                 bool allowUpdateIfStateExists);
  bool OnboardingHistoryStateAdd(eOnboardingState newState, const std::string& propName, double propDecValue,
                                 bool allowUpdateIfOnboardingFinished, bool allowUpdateIfStateExists);
  bool OnboardingHistoryStateAdd(eOnboardingState newState, const std::string& propName, int propIntValue,
                                 bool allowUpdateIfOnboardingFinished, bool allowUpdateIfStateExists);
  bool OnboardingHistoryStateAdd(eOnboardingState newState, const std::string& propStringName,
                                 const std::string& propStringValue, const std::string& propNameInt,
                                 int propIntValue, bool allowUpdateIfOnboardingFinished,
                                 bool allowUpdateIfStateExists);
  bool OnboardingHistoryStateAdd(eOnboardingState newState, int duration,
                                 bool allowUpdateIfOnboardingFinished, bool allowUpdateIfStateExists);
  bool OnboardingHistoryStateAddNoAnalytics(eOnboardingState newState, bool allowUpdateIfOnboardingFinished,
                                            bool allowUpdateIfStateExists);

  static constexpr std::string_view kClassName = "Olvex.Common.PlayerStats";
  static void Fields(auto&& field) {
    field("oTimeStamp", "TS", &PlayerStats::oTimeStamp);
    field("MeditationTimeTotal", "M", &PlayerStats::MeditationTimeTotal);
    field("AppVersion", "V", &PlayerStats::AppVersion);
    field("IsReviewSubmitedProbably", "Re", &PlayerStats::IsReviewSubmitedProbably);
    field("oReviewSubmissionTime", "RT", &PlayerStats::oReviewSubmissionTime);
    field("oReviewPopupLastShown", "RS", &PlayerStats::oReviewPopupLastShown);
    field("EnumUserSigningType", "UST", &PlayerStats::EnumUserSigningType);
    field("OnboardingHistory", "OH", &PlayerStats::OnboardingHistory);
  }

 private:
  bool LoggedAny(std::initializer_list<eOnboardingState> states) const;
  void OnboardingHistoryStateAddImpl(eOnboardingState newState);
};

}  // namespace resonel::inline Olvex::inline Common
