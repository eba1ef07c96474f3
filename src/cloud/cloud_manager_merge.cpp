#include "analytics/report_event.h"
#include "cloud/cloud_manager.h"
#include "cloud/delivery_ledger.h"
#include "cloud/record_merge.h"
#include "core/helpers/network.h"
#include "engine/base/log.h"

namespace resonel {
namespace {

using AnalyticsParameterValues::EnumState;
using ReportEvent::DeveloperEvents::CloudMerge;
using ReportEvent::DeveloperEvents::CloudMergeAnonymous;

// How far the device's clock may be from the server's for a save and an upload to count as the same.
constexpr int64_t kClockToleranceMs = 10'000;
constexpr size_t kLongestReportedError = 80;

// Less means that the local record is the older one.
std::weak_ordering CompareAge(const PlayerData& local, int64_t server_time) {
  if (local.lTimeStamp() != 0) return local.lTimeStamp() <=> server_time;
  if (std::abs(local.lTimeStampLast - server_time) <= kClockToleranceMs)
    return std::weak_ordering::equivalent;
  return local.lTimeStampLast <=> server_time;
}

std::string Shortened(const std::exception& error) {
  return std::string(error.what()).substr(0, kLongestReportedError);
}

}  // namespace

Task<bool> CloudManager::SolveAnyDataConflictsOnLocalDataExist(Record playerDataLocal, bool firstSignin,
                                                               TimeStampProperties tsp) {
  const MaybeUser user = CurrentUser();
  Trace(fmt::format("SolveAnyDataConflictsOnLocalDataExist signed in [{}], anonymous [{}], firstSignin [{}]",
                    user.has_value(), user && user->anonymous, firstSignin));

  const std::weak_ordering age = CompareAge(*playerDataLocal, tsp.Value);
  bool reconciled = false;
  if (age == 0 && tsp.IsValid) {
    const Task<bool> verify = VerifyUpToDate(playerDataLocal, tsp);
    reconciled = co_await verify;
  } else {
    Log::Info("Local TS [{}], TSL [{}]; server TS [{}], LoadPerformed [{}], IsValid [{}], confirmed [{}]",
              playerDataLocal->lTimeStamp(), playerDataLocal->lTimeStampLast, tsp.Value, tsp.LoadPerformed,
              tsp.IsValid, tsp.CanConfirmServerSideOrigin);
    const Task<std::optional<MergeOutcome>> merge = Merge(playerDataLocal, /*localIsOlder=*/age < 0, tsp);
    const std::optional<MergeOutcome> outcome = co_await merge;
    reconciled = outcome.has_value();
  }
  IsDataOrSyncFailure = !reconciled;
  co_return reconciled;
}

// Matching stamps do not prove matching records: another device may have written within the tolerance, or
// while this one was listening, the stamp may be the cache's, and a write of ours may have been refused after
// the app had gone.
Task<bool> CloudManager::VerifyUpToDate(Record playerDataLocal, TimeStampProperties tsp) {
  const Task<Record> read = GetPlayerDataFromServerManaged(Offline());
  const Record server = co_await read;
  if (!server) co_return false;

  if (record_merge::HasNews(*server, *playerDataLocal)) {
    playerDataLocal->playerStats.oTimeStampUpdate();  // or equal stamps would drop the local total
    const Task<std::optional<MergeOutcome>> merge = Merge(playerDataLocal, /*localIsOlder=*/true, tsp);
    const std::optional<MergeOutcome> outcome = co_await merge;
    co_return outcome.has_value();
  }

  Log::Info("SolveAnyDataConflictsOnLocalDataExist the local record is up to date");
  LastPlayerDataObjectSavedLocaly = PlayerData::Clone(*playerDataLocal);
  ledger_->CompareHistory(playerDataLocal->history, server->history);
  if (ledger_->HasUnsentHistory()) {
    playerDataLocal->history.oTimeStampUpdate();
    const Task<UpdateOutcome> upload = UpdateDataAsync(/*ifInitializedOnly=*/false, nullptr, false);
    co_await upload;
  }
  co_return true;
}

Task<std::optional<MergeOutcome>> CloudManager::Merge(Record playerDataLocal, bool localIsOlder,
                                                      TimeStampProperties tsp) {
  const std::string type = localIsOlder ? "localIsOlder" : "localIsNewer";
  Log::Info("CloudManager/Merge start [{}]", type);
  CloudMerge(EnumState::start, std::nullopt, type);

  std::optional<MergeOutcome> outcome;
  try {
    if (tsp.IsValid) {
      const Task<Record> read = GetPlayerDataFromServerManaged(/*probablyOffline=*/false);
      const Record server = co_await read;
      if (!server) {
        Log::Error("CloudManager/Merge the cloud record exists but cannot be read");
        CloudMerge(EnumState::error, "serverData is null, tsp.IsValid", type);
        co_return std::nullopt;
      }
      const Record merged = PlayerData::Clone(*server);
      BoundUnsentText(*playerDataLocal);
      record_merge::MergeCopies(*merged, *playerDataLocal, localIsOlder,
                                [&type](const char* job) { CloudMerge(EnumState::job, job, type); });
      const Task<UpdateOutcome> upload = TakeMerged(merged, *server);
      const UpdateOutcome sent = co_await upload;
      outcome = {.merged = sent.result, .timeout = sent.timeout};
    } else {
      DebugMessageSend.Raise("Merge the cloud has no record");
      Log::Warning("CloudManager/Merge aborted, as the cloud has no record");
      const Task<bool> upload = SaveDataAsync(/*ifInitializedOnly=*/false);
      const bool saved = co_await upload;
      if (saved) {
        Log::Info("CloudManager/Merge the missing cloud data is fixed by the upload");
      } else {
        Log::Error("SaveData error");
        Log::Error("CloudManager/Merge the missing cloud data could not be fixed");
      }
      CloudMerge(EnumState::cancel, "serverData is null", type);
      outcome = {.saved = saved};
    }
  } catch (const std::exception& error) {
    ReportJsonError(error.what());
    CloudMerge(EnumState::error, Shortened(error), std::nullopt);
  }

  Log::Info("CloudManager/Merge end");
  CloudMerge(EnumState::finish, std::nullopt, type);
  co_return outcome;
}

Task<bool> CloudManager::MergeOnWasAnonymous(Record playerDataLocal, TimeStampProperties tsp) {
  Log::Info("CloudManager/MergeOnWasAnonymous start");
  try {
    bool refused = false;
    if (tsp.IsValid) {
      const Task<Record> read = GetPlayerDataFromServerManaged(/*probablyOffline=*/false);
      const Record server = co_await read;
      if (!server) {
        Log::Error("MergeOnWasAnonymous the cloud record of the signed-in account cannot be read");
        Log::Error("MergeOnWasAnonymous nothing is merged");
        Log::Error("MergeOnWasAnonymous check the network");
        co_return false;
      }
      const Record merged = PlayerData::Clone(*server);
      BoundUnsentText(*playerDataLocal);
      record_merge::AddAnonymousRecord(*merged, *playerDataLocal);
      const Task<UpdateOutcome> upload = TakeMerged(merged, *server);
      const UpdateOutcome sent = co_await upload;
      refused = !sent.result && !sent.timeout;
      if (!refused) CloudMergeAnonymous(EnumState::success, std::nullopt);
    } else {
      const Task<bool> upload = SaveDataAsync(/*ifInitializedOnly=*/false);
      const bool saved = co_await upload;
      refused = !saved;
    }
    if (refused) {
      CloudMergeAnonymous(EnumState::fail, "data not saved to server");
      Log::Error("SaveData error");
    }
  } catch (const std::exception& error) {
    ReportJsonError(error.what());
    CloudMergeAnonymous(EnumState::fail, Shortened(error));
    IsDataOrSyncFailure = true;
    co_return false;
  }
  IsDataOrSyncFailure = false;
  co_return true;
}

// Makes `merged` live, and uploads the sections in which it differs from the local record it replaces, with
// the affirmation where the merge has kept one that the cloud lacks.
Task<UpdateOutcome> CloudManager::TakeMerged(Record merged, const PlayerData& server) {
  ledger_->CompareHistory(merged->history, server.history);
  LastPlayerDataObjectSavedLocaly = PlayerData::Clone(LiveRecord());
  text_to_send_ = merged->messaging.Value != server.messaging.Value ||
                  merged->messaging.lValueTime != server.messaging.lValueTime;
  if (text_to_send_) merged->messaging.oTimeStampUpdate();  // or the section might not go at all
  const int64_t written = merged->messaging.lValueWritten;
  GameState::Instance->PlayerData = std::move(merged);
  const Task<UpdateOutcome> upload = UpdateDataAsync(/*ifInitializedOnly=*/false, nullptr,
                                                     /*possibleOffline=*/false);
  const UpdateOutcome outcome = co_await upload;
  // Left marked, the text is weighed against the cloud's again at the next start.
  Messaging& messaging = LiveRecord().messaging;
  if (outcome.result && messaging.lValueWritten == written) messaging.lValueWritten = 0;
  co_return outcome;
}

}  // namespace resonel
