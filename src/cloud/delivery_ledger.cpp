/*
 * Tracks what has yet to reach the cloud, as a set of history keys and a pair of stamps for each
 * SyncedStamp. Dispatch takes the carried keys out of the set and returns a parcel, which
 * Delivered or Refused then settles. Delivered remembers the placeholders that went out, and Adopt
 * checks against them before a server time replaces a local stamp. Refused puts keys back into the
 * set.
 */
#include "cloud/delivery_ledger.h"

#include "core/record/json_form.h"

namespace resonel {
namespace {

// Whether the update holds all the changes that this stamp marks.
bool Carries(const platform::Json& update, SyncedStamp which) {
  switch (which) {
    case SyncedStamp::Root:
      return update.Find("TS");
    case SyncedStamp::History:
      return update["hi"].Find("TS");
    case SyncedStamp::Messaging:
      return update.Find("me");
    default:
      // Stats and both review stamps travel in the one `ps` section, so its presence answers for
      // all three.
      return update.Find("ps");
  }
}

}  // namespace

Stamp& StampOf(PlayerData& record, SyncedStamp which) {
  switch (which) {
    case SyncedStamp::History:
      return record.history.oTimeStamp;
    case SyncedStamp::Stats:
      return record.playerStats.oTimeStamp;
    case SyncedStamp::Messaging:
      return record.messaging.oTimeStamp;
    case SyncedStamp::ReviewPopup:
      return record.playerStats.oReviewPopupLastShown;
    case SyncedStamp::ReviewSubmission:
      return record.playerStats.oReviewSubmissionTime;
    default:
      return record.oTimeStamp;
  }
}

void DeliveryLedger::MarkUnsent(const std::string& key, PlayerData& live) {
  unsent_history_.insert(key);
  live.history.oTimeStampUpdate();
  live.oTimeStampUpdate();
}

void DeliveryLedger::CompareHistory(const History& live, const History& cloud) {
  unsent_history_.clear();
  for (const auto& [key, record] : live.HistoryRecords) {
    const HistoryRecord* held = cloud.HistoryRecords.Find(key);
    // Any difference in length counts, a shorter live record too: 300 seconds here against 600 in
    // the cloud marks the key.
    if (!held || held->LenghtInSeconds != record.LenghtInSeconds) unsent_history_.insert(key);
  }
}

History DeliveryLedger::UnsentPart(const History& live) const {
  History part;
  part.oTimeStamp = live.oTimeStamp;
  for (const auto& [key, record] : live.HistoryRecords) {
    if (unsent_history_.contains(key)) part.HistoryRecords.Add(key, record);
  }
  return part;
}

DeliveryLedger::Parcel DeliveryLedger::Dispatch(const platform::Json& update, PlayerData& live) {
  Parcel parcel{{}, update["hi"]["HR"]};
  std::erase_if(unsent_history_, [&](const std::string& key) { return parcel.history_records.Find(key); });
  for (const SyncedStamp which : kSyncedStamps) {
    Stamp& stamp = StampOf(live, which);
    if (!Carries(update, which) || !stamp.IsPlaceholder()) continue;
    // The swap comes before the parcel takes the stamp, so that both refer to the same new object
    // and Adopt can recognise it with SameObject.
    stamp = Stamp(Stamp::ServerTime{});
    parcel.placeholders.emplace_back(which, stamp);
  }
  return parcel;
}

void DeliveryLedger::Delivered(const Parcel& parcel) {
  for (const auto& [which, stamp] : parcel.placeholders) lines_[Index(which)].delivered = stamp;
}

void DeliveryLedger::Refused(const Parcel& parcel, PlayerData& live) {
  for (const auto& [key, record] : live.history.HistoryRecords) {
    const platform::Json* carried = parcel.history_records.Find(key);
    // A record that has changed since it was sent no longer matches: sent at 300 seconds and now
    // at 360, it is not marked here.
    if (carried && *carried == ToJson(record)) MarkUnsent(key, live);
  }
}

bool DeliveryLedger::Adopt(SyncedStamp which, PlayerData& live) const {
  const Line& line = lines_[Index(which)];
  Stamp& stamp = StampOf(live, which);
  // A placeholder other than the delivered one stands for a change not known to have arrived,
  // which a server time would hide.
  if (stamp.IsPlaceholder() && !stamp.SameObject(line.delivered)) return false;
  if (line.heard.Milliseconds() <= stamp.Milliseconds()) return false;
  stamp = line.heard;
  return true;
}

}  // namespace resonel
