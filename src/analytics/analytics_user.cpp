/*
 * Collects what analytics needs to know about the user from two sources. The constructor copies
 * the id and signup date from the cloud account, while the methods read the game state at each
 * call.
 */
#include "analytics/analytics_user.h"

#include "core/helpers/date_time_converter.h"
#include "core/state/game_state.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "platform/backend/auth.h"

namespace resonel {
namespace {

// A new record stands in before there is one.
const PlayerData& Record() {
  // Static, because Record returns a reference that must outlive the call.
  static const PlayerData kNew;
  const auto& live = GameState::Instance->PlayerData;
  return live ? *live : kNew;
}

}  // namespace

AnalyticsUser::AnalyticsUser() {
  try {
    const std::optional<platform::User>& user = Service<platform::Auth>().CurrentUser();
    if (!user) return;
    // Set before the date, so the id survives if the date conversion throws.
    if (!user->anonymous) userCloudId = user->id;
    UserSignupDate = DateTimeConverter::TimeStampMilisecondsToDateTime(user->created_ms).Format("M/d/yyyy");
  } catch (const std::exception& error) {
    // The error ends here and the object remains usable, with whichever fields were not reached
    // left empty.
    Log::Error("AnalyticsUser could not ask the backend for the account: {}", error.what());
  }
}

std::string AnalyticsUser::experimentId() const {
  const eExperiments experiment = GameState::Instance->eExperiment;
  // No experiment gives an empty text, not the name of the Empty member.
  return experiment == eExperiments::Empty ? "" : EnumName(experiment);
}

eUserSigningType AnalyticsUser::EnumUserSignedType() const {
  return Record().playerStats.EnumUserSigningType;
}
bool AnalyticsUser::IsOnboardingFinished() const { return Record().playerStats.IsOnboardingFinished(); }
// Whole minutes, with the rest cut off: 119 seconds give 1.
int AnalyticsUser::MeditationMinutes() const { return Record().playerStats.MeditationTimeTotal / 60; }
std::string AnalyticsUser::email() const { return Record().email; }
std::string AnalyticsUser::name() const { return Record().name; }

}  // namespace resonel
