#include "cloud/record_merge.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"

namespace resonel::record_merge {
namespace {

void TakeUnlessEmpty(std::string& text, const std::string& other) {
  if (!other.empty()) text = other;
}

bool Covers(const History& history, const std::string& key, const HistoryRecord& record) {
  const HistoryRecord* held = history.HistoryRecords.Find(key);
  return held && held->LenghtInSeconds >= record.LenghtInSeconds;
}

void MergeIdentity(PlayerData& server, const PlayerData& local, bool localIsOlder) {
  for (const auto field : {&PlayerData::email, &PlayerData::name}) {
    if (!localIsOlder || (server.*field).empty()) TakeUnlessEmpty(server.*field, local.*field);
  }
}

// Which of two texts stays is decided by when each was written, each by the clock of its device and never
// later than the server took it. (The section's stamp says when the cloud's copy was last uploaded, which may
// be long after its text was written.)
bool LocalTextIsLater(const Messaging& server, const Messaging& local) {
  if (local.Value.empty() || local.Value == server.Value) return false;
  if (server.Value.empty()) return true;
  const int64_t written = local.ValueWrittenAt();
  return written != 0 && written > server.ValueWrittenAt();
}

// The local text replaces the cloud's, with its time, and stays marked as one that the cloud may lack until
// the merged record has gone up.
void TakeLocalText(Messaging& server, const Messaging& local) {
  server.Value = local.Value;
  server.lValueTime = local.ValueWrittenAt();
  server.lValueWritten = local.lValueWritten;
}

// A text that an older app wrote counts as written at its section's time, which the next upload of the
// section would move on; so the time is kept with it. So is the time of a text whose device's clock ran
// ahead of the server's, as far as the server's allows.
void KeepTextTime(Messaging& server) {
  if (!server.Value.empty()) server.lValueTime = server.ValueWrittenAt();
}

void MergeMessaging(Messaging& server, const Messaging& local, const JobReport& report) {
  KeepTextTime(server);
  const bool local_is_later = server.lTimeStamp() < local.lTimeStamp() || local.lTimeStamp() == 0;
  const bool text_is_later = LocalTextIsLater(server, local);
  if (local_is_later) {
    TakeUnlessEmpty(server.Token, local.Token);
    TakeUnlessEmpty(server.Topic, local.Topic);
    // Without a schedule the switch is off because nobody has touched it, not by choice.
    if (local.ReminderDataExists()) server.Active = local.Active;
  }
  if (text_is_later) TakeLocalText(server, local);
  if (local_is_later || text_is_later) server.oTimeStampUpdate();
  if (server.Value != local.Value) report("Message value update");
  Log::Info("Merge playerDataFromServer.messaging.Value [{}]", server.Value);
  Log::Info("Merge playerDataLocal.messaging.Value [{}]", local.Value);
  server.SetReminderDates(local.ReminderDates());
}

// The rows of `other` that `log` lacks, in their order; a step logged twice there is lacking once if `log`
// has it once.
std::vector<eOnboardingState> RowsLacking(const std::vector<eOnboardingState>& log,
                                          const std::vector<eOnboardingState>& other) {
  std::map<eOnboardingState, int> held;
  for (const eOnboardingState row : log) ++held[row];
  std::vector<eOnboardingState> lacking;
  for (const eOnboardingState row : other) {
    if (held[row]-- <= 0) lacking.push_back(row);
  }
  return lacking;
}

void AddLackingRows(std::vector<eOnboardingState>& log, const std::vector<eOnboardingState>& other) {
  std::ranges::copy(RowsLacking(log, other), std::back_inserter(log));
}

void MergeStats(PlayerStats& server, const PlayerStats& local, int32_t total, const JobReport& report) {
  if (server.lTimeStamp() == local.lTimeStamp()) return;
  const std::vector<eOnboardingState> server_log = server.OnboardingHistory;

  if (server.EnumUserSigningType != local.EnumUserSigningType) {
    Log::Warning("Mismatch EnumUserSigningType! local vs server [{}]/[{}]",
                 EnumName(local.EnumUserSigningType), EnumName(server.EnumUserSigningType));
    Log::Warning("Changing server data EnumUserSigningType with local:[{}]",
                 EnumName(local.EnumUserSigningType));
    server.EnumUserSigningType = local.EnumUserSigningType;
  }
  if (!server.IsOnboardingFinished() && local.IsOnboardingFinished()) {
    server.OnboardingHistory = local.OnboardingHistory;
    report("IsOnboardingFinished change");
  }
  const bool local_is_later = server.lTimeStamp() < local.lTimeStamp();
  if (local_is_later) {
    server.oReviewPopupLastShown = local.oReviewPopupLastShown;
    server.oReviewSubmissionTime = local.oReviewSubmissionTime;
    server.IsReviewSubmitedProbably = local.IsReviewSubmitedProbably;
  }
  // The log only grows, so a shorter one has missed rows.
  if ((local_is_later || local.lTimeStamp() == 0) && !server.IsOnboardingFinished() &&
      local.OnboardingHistory.size() > server.OnboardingHistory.size()) {
    server.OnboardingHistory = local.OnboardingHistory;
  }
  // Whichever log is taken, the rows that only the other holds follow it.
  AddLackingRows(server.OnboardingHistory, server_log);
  AddLackingRows(server.OnboardingHistory, local.OnboardingHistory);
  server.MeditationTimeTotal = total;
  server.oTimeStampUpdate();
}

}  // namespace

void BoundTextTime(Messaging& local, int64_t backend_now_ms) {
  if (local.lValueWritten != 0 && local.ValueWrittenAt() > backend_now_ms) local.lValueTime = backend_now_ms;
}

// The larger total, and never less than the seconds of the two histories together. A total may count a
// session whose record has yet to reach the same copy, so adding the other copy's records to it could count
// them twice.
int32_t MergedTotal(const PlayerData& server, const PlayerData& local) {
  std::map<std::string_view, int64_t> longest;
  for (const PlayerData* copy : {&server, &local}) {
    for (const auto& [key, record] : copy->history.HistoryRecords) {
      int64_t& length = longest[key];
      length = std::max<int64_t>(length, record.LenghtInSeconds);
    }
  }
  int64_t together = 0;
  for (const auto& [key, length] : longest) together += length;
  const int64_t larger =
      std::max(server.playerStats.MeditationTimeTotal, local.playerStats.MeditationTimeTotal);
  return static_cast<int32_t>(std::clamp<int64_t>(std::max(larger, together), 0, INT32_MAX));
}

bool MergeHistory(History& server, const History& local) {
  bool changed = false;
  for (const auto& [key, record] : local.HistoryRecords) {
    if (Covers(server, key, record)) continue;
    Log::Info("*** adding history log to server list lenth:[{}], key:[{}]", record.LenghtInSeconds, key);
    HistoryRecord& merged = server.HistoryRecords[key];
    // Where two devices have extended one record, it ends when the later of them stopped.
    if (merged.lTimeStamp() > record.lTimeStamp()) {
      merged.LenghtInSeconds = record.LenghtInSeconds;
    } else {
      merged = record;
    }
    changed = true;
  }
  if (changed) server.oTimeStampUpdate();
  return changed;
}

void MergeCopies(PlayerData& server, const PlayerData& local, bool localIsOlder, const JobReport& report) {
  const int32_t total = MergedTotal(server, local);  // before the histories become one
  MergeIdentity(server, local, localIsOlder);
  if (MergeHistory(server.history, local.history)) report("HistoryRecords added");
  MergeMessaging(server.messaging, local.messaging, report);
  MergeStats(server.playerStats, local.playerStats, total, report);
}

void AddAnonymousRecord(PlayerData& server, const PlayerData& local) {
  Log::Info("MergeOnWasAnonymous local HistoryRecords [{}]", local.history.HistoryRecords.size());
  MergeHistory(server.history, local.history);

  server.messaging.SetReminderDates(local.messaging.ReminderDates());
  KeepTextTime(server.messaging);
  if (LocalTextIsLater(server.messaging, local.messaging)) TakeLocalText(server.messaging, local.messaging);
  server.messaging.oTimeStampUpdate();

  const int64_t total =
      int64_t{server.playerStats.MeditationTimeTotal} + local.playerStats.MeditationTimeTotal;
  server.playerStats.MeditationTimeTotal = std::clamp<int64_t>(total, 0, INT32_MAX);
  server.playerStats.oTimeStampUpdate();
}

bool HasNews(const PlayerData& server, const PlayerData& local) {
  // A text that the cloud may lack needs a merge to decide whether it stays.
  if (local.messaging.lValueWritten != 0 || server.messaging.Value != local.messaging.Value) return true;
  if (server.playerStats.MeditationTimeTotal > local.playerStats.MeditationTimeTotal) return true;
  if (!RowsLacking(local.playerStats.OnboardingHistory, server.playerStats.OnboardingHistory).empty())
    return true;
  return !std::ranges::all_of(server.history.HistoryRecords, [&](const auto& entry) {
    return Covers(local.history, entry.first, entry.second);
  });
}

}  // namespace resonel::record_merge
