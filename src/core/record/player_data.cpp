/*
 * Copies, stamps and compares whole records. The comparison leans on the identity of stamps as
 * well as on values, so how a record was copied decides the outcome. The hash uses the statistics'
 * stamp alone.
 */
#include "core/record/player_data.h"

#include "core/helpers/date_time_extensions.h"
#include "core/record/binary_form.h"

namespace resonel::inline Olvex::inline Common {

std::shared_ptr<PlayerData> PlayerData::Clone(const PlayerData& source) {
  // The round trip builds new stamp objects, which is why SameObject fails between the copy and
  // its source.
  return std::make_shared<PlayerData>(
      platform::nrbf::Deserialize<PlayerData>(platform::nrbf::Serialize(source)));
}

std::shared_ptr<PlayerData> PlayerData::Clone(const std::shared_ptr<const PlayerData>& source) {
  return source ? Clone(*source) : nullptr;
}

void PlayerData::oTimeStampUpdate() {
  oTimeStamp = Stamp::Placeholder();
  // The placeholder holds no reading of the device's clock, so that is kept separately.
  lTimeStampLast = DateTimeExtensions::ToUnixTimeMilliSeconds(DateTime::UtcNow());
}

bool PlayerData::Equals(const PlayerData* other) const {
  if (!other) return false;
  const PlayerStats& ours = playerStats;
  const PlayerStats& theirs = other->playerStats;
  // A zero stamp fails even when a record is compared with itself. History is compared by its
  // number of entries only.
  const bool same_values = ours.lTimeStamp() != 0 && ours.lTimeStamp() == theirs.lTimeStamp() &&
                           ours.MeditationTimeTotal == theirs.MeditationTimeTotal &&
                           ours.EnumUserSigningType == theirs.EnumUserSigningType &&
                           history.HistoryRecords.size() == other->history.HistoryRecords.size();
  // The log's address matches only if both sides are the same record in memory, so equal contents
  // are not enough.
  const bool same_objects = ours.oReviewSubmissionTime.SameObject(theirs.oReviewSubmissionTime) &&
                            ours.oReviewPopupLastShown.SameObject(theirs.oReviewPopupLastShown) &&
                            history.oTimeStamp.SameObject(other->history.oTimeStamp) &&
                            messaging.oTimeStamp.SameObject(other->messaging.oTimeStamp) &&
                            &ours.OnboardingHistory == &theirs.OnboardingHistory;
  return same_values && same_objects;
}

// Folds the upper half into the lower: 0x100000002 gives 3. Equal records share this stamp and so
// the hash.
int32_t PlayerData::GetHashCode() const {
  const int64_t stamp = playerStats.lTimeStamp();
  return static_cast<int32_t>(stamp ^ (stamp >> 32));
}

}  // namespace resonel::inline Olvex::inline Common
