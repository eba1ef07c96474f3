/*
 * Writes the user's properties to the analytics client. A full write makes a new AnalyticsUser,
 * which takes a fresh look at the cloud account, and keeps it in analyticsUserData. The two
 * single-property updates reuse that object and so depend on an earlier full write.
 */
#include "analytics/analytics_manager.h"
#include "analytics/analytics_user.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/engine.h"

namespace resonel {
namespace {

using platform::AnalyticsClient;
using platform::AnalyticsValue;

// Shared by the full write and the single update, so that both set the same property.
constexpr char kExperiment[] = "experiment_id";
constexpr char kOnboardingFinished[] = "onboarding_finished";

// Without a known date an empty value is written in its place.
void WriteSignupDate(const AnalyticsUser& user) {
  Service<AnalyticsClient>().SetUserProperty(
      "signup_date", user.UserSignupDate ? AnalyticsValue(*user.UserSignupDate) : AnalyticsValue());
}

void WriteAll(const AnalyticsUser& user) {
  AnalyticsClient& client = Service<AnalyticsClient>();
  client.SetUserProperty(kExperiment, user.experimentId());
  WriteSignupDate(user);
  client.SetUserProperty("signin_type", EnumName(user.EnumUserSignedType()));
  client.SetUserProperty(kOnboardingFinished, user.IsOnboardingFinished());
  client.SetUserProperty("meditation_minutes", user.MeditationMinutes());
  client.SetUserProperty("email", user.email());
  client.SetUserProperty("name", user.name());
  // The id is empty for an anonymous account or none, and SetUserId is then not called.
  if (!user.userCloudId.empty()) client.SetUserId(user.userCloudId);
}

}  // namespace

// Unlike UpdateUser, this lets an exception from the client reach the caller.
void AnalyticsManager::InitializeUser() {
  analyticsUserData = std::make_shared<AnalyticsUser>();
  WriteAll(*analyticsUserData);
  Log::Info("AnalyticsManager/InitializeUser");
}

void AnalyticsManager::UpdateUser(bool success, bool /*hasDataIssues*/) {
  // After a failed cloud step the earlier object and the properties already written stay as they
  // are.
  if (!success) return;
  try {
    analyticsUserData = std::make_shared<AnalyticsUser>();
    WriteSignupDate(*analyticsUserData);
    WriteAll(*analyticsUserData);
    Log::Info("AnalyticsManager/UpdateUser");
  } catch (const std::exception& error) {
    // The new object is already in place if a write throws, so later single updates work from it.
    Log::Error("Analyticsmanager/UpdateUser ex:{}", error.what());
  }
}

void AnalyticsManager::UpdateUser(bool success) { UpdateUser(success, false); }

void AnalyticsManager::UpdateUser() { UpdateUser(true, false); }

void AnalyticsManager::UpdateUserOnboardingStatus() {
  if (!analyticsUserData) return;
  // Read from the live record at each call, so the stored object needs no renewal to give the
  // current state.
  const bool finished = analyticsUserData->IsOnboardingFinished();
  Service<AnalyticsClient>().SetUserProperty(kOnboardingFinished, finished);
  Log::Info("AnalyticsManager/UpdateUserOnboardingStatus onboarding_finished:[{}]", Spelled(finished));
}

void AnalyticsManager::UpdateUserExperiment() {
  if (!analyticsUserData) return;
  Service<AnalyticsClient>().SetUserProperty(kExperiment, analyticsUserData->experimentId());
  Log::Info("AnalyticsManager/UpdateUserExperiment experimentId:[{}]", analyticsUserData->experimentId());
}

}  // namespace resonel
