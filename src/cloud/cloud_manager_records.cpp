#include <algorithm>

#include "cloud/cloud_manager.h"
#include "cloud/delivery_ledger.h"
#include "core/helpers/date_time_extensions.h"
#include "core/record/extension_methods.h"
#include "core/record/json_form.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/random.h"
#include "platform/crypto/crypto.h"
#include "platform/crypto/encoding.h"

namespace resonel {
namespace {

using platform::Json;

constexpr char kHistoryRecordsPath[] = "hi/HR";
constexpr char kHistoryStampPath[] = "/hi/TS/";

// Version 4, from the system's random source: two devices that share a seed must not share a key.
std::string NewUuid() {
  std::string bytes = platform::RandomBytes(16);
  bytes[6] = (bytes[6] & 0x0F) | 0x40;
  bytes[8] = (bytes[8] & 0x3F) | 0x80;
  std::string text = platform::ToHex(bytes);
  for (const size_t position : {8, 13, 18, 23}) text.insert(position, 1, '-');
  return text;
}

// The gaps make two days' worth of sessions: one within the hour, one soon after, and then a day or two.
int NextTestGap(int previous_minutes) {
  if (previous_minutes > 1440) return Random::Int(15, 65);
  return previous_minutes > 30 ? Random::Int(15, 30) : Random::Int(1445, 3000);
}

}  // namespace

std::string CloudManager::SaveSession(const HistoryRecord& session, bool stored_in_part) {
  const std::optional<std::string> joined =
      joins_.RecordToJoin(LiveRecord().history, session, stored_in_part);
  if (!joined) {
    const Task<std::string> insert = InsertHistoryRecord(session);
    // An insert never waits; one that has failed has logged why.
    LogTaskCompletion(insert, "InsertHistoryRecord");
    return insert.Completed() ? insert.Result() : std::string();
  }
  HistoryRecord& latest = LiveRecord().history.HistoryRecords[*joined];
  latest.oTimeStamp = session.oTimeStamp;
  latest.LenghtInSeconds += session.LenghtInSeconds;
  UpdateHistoryRecord(*joined, latest);
  return *joined;
}

Task<std::string> CloudManager::InsertHistoryRecord(HistoryRecord historyRecord) {
  const std::string key =
      IsInitialized ? _userReference.Child(kHistoryRecordsPath).NewChild().Key() : NewUuid();
  LiveRecord().history.HistoryRecords.Add(key, historyRecord);
  joins_.Made(key);
  UpdateHistoryRecord(key, std::move(historyRecord));
  co_return key;
}

Task<bool> CloudManager::UpdateHistoryRecord(std::string key, HistoryRecord historyRecord) {
  KeepHistoryRecord(key, historyRecord);
  if (!IsInitialized) co_return false;
  const Task<bool> write = WriteHistoryRecord(std::move(key), std::move(historyRecord));
  co_return co_await write;
}

Task<std::string> CloudManager::InsertHistoryRecord__(HistoryRecord historyRecord) {
  const std::string key = _userReference.Child(kHistoryRecordsPath).NewChild().Key();
  LiveRecord().history.HistoryRecords.Add(key, historyRecord);
  const Task<bool> write = UpdateHistoryRecord__(key, std::move(historyRecord));
  co_await write;
  co_return key;
}

Task<bool> CloudManager::UpdateHistoryRecord__(std::string key, HistoryRecord historyRecord) {
  KeepHistoryRecord(key, historyRecord);
  return WriteHistoryRecord(std::move(key), std::move(historyRecord));
}

// The file is written at once: there may be no pause between this moment and a crash.
void CloudManager::KeepHistoryRecord(const std::string& key, const HistoryRecord& historyRecord) {
  LiveRecord().history.HistoryRecords.Set(key, historyRecord);
  if (!IsInitialized) ledger_->MarkUnsent(key, LiveRecord());
  if (local_record_taken_) SavePlayerDataLocalSerialized(LiveRecord());
}

// The statistics go with the record where they have changed, so that the cloud's total does not wait for the
// next pause to count what the record holds.
Task<bool> CloudManager::WriteHistoryRecord(std::string key, HistoryRecord historyRecord) {
  const std::string account = _player_key;
  Json update;
  update.Set("hi", nullptr).Set("HR", nullptr).Set(key, ToJson(historyRecord));
  const PlayerStats& stats = LiveRecord().playerStats;
  if (!LastPlayerDataObjectSavedLocaly ||
      stats.oTimeStamp != LastPlayerDataObjectSavedLocaly->playerStats.oTimeStamp) {
    for (const auto& [name, section] : ExtensionMethods::ToDictionary(stats)) update.Set(name, section);
  }
  const Task<> write = Send(std::move(update));
  const TaskEnd end = write.Settled();
  co_await end;
  if (!write.Completed()) {
    Log::Error("WriteHistoryRecord failed, and is left to the next upload: {}", write.ErrorMessage());
    co_return false;
  }
  // Not if the account has been left meanwhile, even while the next one has yet to sign in.
  if (account == _player_key && CurrentUser())
    UpdateChildData(kHistoryStampPath, platform::ServerTimestamp(), false);
  co_return true;
}

// The row is also written to the file at once, or a kill would leave the log shorter than the cloud's.
Task<> CloudManager::InsertOnboardingHistoryRecord(int id, std::string value) {
  if (IsInitialized && !deleting_) {
    WriteOnboardingRow(id, std::move(value));
  } else {
    Log::Warning("InsertOnboardingHistoryRecord IsInitialized:[{}]", Spelled(IsInitialized));
    if (!deleting_) LiveRecord().playerStats.oTimeStampUpdate();  // for the next upload to carry the row
  }
  if (local_record_taken_) SavePlayerDataLocalSerialized(LiveRecord());
  co_return;
}

Task<> CloudManager::WriteOnboardingRow(int id, std::string value) {
  const Task<> row = _userReference.Child("ps/OH").Child(std::to_string(id)).SetRawJson(value);
  const TaskEnd end = row.Settled();
  co_await end;
  if (!row.Completed()) {
    Log::Error("InsertOnboardingHistoryRecord failed, and is left to the next upload: {}",
               row.ErrorMessage());
    LiveRecord().playerStats.oTimeStampUpdate();
    co_return;
  }
  if (!IsInitialized) co_return;  // another account has taken over meanwhile

  const bool has_unsent_change = LiveRecord().playerStats.oTimeStamp.SameObject(Stamp::Placeholder());
  if (has_unsent_change) {
    Log::Info("InsertOnboardingHistoryRecord UpdateChildData /ps/TS / id:[{}], value:[{}]", id, value);
  }
  const Task<bool> stamp = UpdateChildData("/ps/TS/", platform::ServerTimestamp(), false);
  co_await stamp;
  if (has_unsent_change) LiveRecord().playerStats.oTimeStampUpdate();
}

Task<> CloudManager::TestIncreasePlayerData() {
  const auto& records = LiveRecord().history.HistoryRecords;
  const auto earliest =
      std::ranges::min_element(records, {}, [](const auto& entry) { return entry.second.lTimeStamp(); });
  const DateTime start =
      earliest == records.end() ? DateTime::Now() - std::chrono::minutes(80) : earliest->second.TimeStamp();
  _lastTestRandomMinutesAdd = NextTestGap(_lastTestRandomMinutesAdd);
  const int length = Random::Int(120, 4000);

  LiveRecord().playerStats.AddToTotal(length / 60);
  const Task<std::string> insert = InsertHistoryRecord(HistoryRecord(
      length, eHistoryType::Meditation, start - std::chrono::minutes(_lastTestRandomMinutesAdd)));
  co_await insert;
  LiveRecord().playerStats.oTimeStampUpdate();
}

void CloudManager::TestUpdateTS() {
  const DateTime time = DateTime::Parse("11/02/2020 20:15:00").value();
  UpdateChildData(kHistoryStampPath, DateTimeExtensions::ToUnixTimeMilliSeconds(time), false);
}

}  // namespace resonel
