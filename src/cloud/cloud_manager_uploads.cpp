#include "cloud/cloud_manager.h"
#include "cloud/delivery_ledger.h"
#include "cloud/record_merge.h"
#include "core/helpers/network.h"
#include "core/helpers/waits.h"
#include "core/record/extension_methods.h"
#include "core/record/json_form.h"
#include "engine/base/log.h"

namespace resonel {
namespace {

using ExtensionMethods::ToDictionary;
using platform::Json;

constexpr std::chrono::milliseconds kWriteInterval(20);
constexpr int kWriteWaits = 49;
constexpr int kWriteWaitsOffline = 9;

bool IsEmpty(const Json& update) { return !update.IsObject() || update.AsObject().empty(); }

void AddSection(Json& update, const Json::Object& section) {
  for (const auto& [key, value] : section) update.Set(key, value);
}

// Written whole, "hi" would take away the records that another device has added. So each goes to its own
// path.
void SpreadHistory(Json& update) {
  if (!update["hi"].IsObject()) return;
  const Json history = update["hi"];
  update.AsObject().Erase("hi");
  if (const Json* stamp = history.Find("TS")) update.Set("hi/TS", *stamp);
  if (IsEmpty(history["HR"])) return;
  for (const auto& [key, record] : history["HR"].AsObject()) update.Set("hi/HR/" + key, record);
}

// Waits for `write` about a second at most, so that the start or a sign-in goes on when the network is slow
// or lost. What is late still goes, from the client's outbox.
Task<UpdateOutcome> WithinBound(const Trackable& owner, Task<> write, bool probablyOffline,
                                const char* operation) {
  const Task<bool> wait = PollUntil(
      owner, kWriteInterval, [write] { return write.Finished(); },
      probablyOffline ? kWriteWaitsOffline : kWriteWaits);
  if (!co_await wait) {
    Log::Info("{} timed out. The write goes on in the background", operation);
    write.Then(owner, [operation](const Task<>& late) {
      if (late.Failed()) Log::Error("{} failed: {}", operation, late.ErrorMessage());
    });
    co_return {.timeout = true};
  }
  if (!write.Completed()) {
    Log::Error("{} failed: {}", operation, write.Cancelled() ? "canceled" : write.ErrorMessage());
    co_return {};
  }
  co_return {.result = true};
}

// Written whole, the onboarding log would lose the rows that reached the cloud on their own while this
// device's copy lacks them. So each row goes to its own path as well, and the log never gets shorter.
void SpreadOnboardingLog(Json& update) {
  if (!update["ps"].IsObject()) return;
  const Json stats = update["ps"];
  update.AsObject().Erase("ps");
  for (const auto& [key, value] : stats.AsObject()) {
    if (key != "OH") update.Set("ps/" + key, value);
  }
  const Json& log = stats["OH"];
  if (log.IsArray()) {
    for (size_t index = 0; index < log.AsArray().size(); ++index) {
      update.Set(fmt::format("ps/OH/{}", index), log.AsArray()[index]);
    }
  } else if (log.IsObject()) {
    for (const auto& [index, row] : log.AsObject()) update.Set("ps/OH/" + index, row);
  }
}

// Written whole, "me" would take away a text that the update leaves out.
void SpreadMessaging(Json& update) {
  if (!update["me"].IsObject()) return;
  const Json messaging = update["me"];
  update.AsObject().Erase("me");
  for (const auto& [key, value] : messaging.AsObject()) update.Set("me/" + key, value);
}

}  // namespace

// Every update of the user's node passes here. Ends as the write does.
Task<> CloudManager::Send(Json childUpdates, platform::WriteLife life) {
  if (deleting_) throw TaskCancelled();
  const std::shared_ptr<DeliveryLedger> ledger = ledger_;  // the account may change before the answer
  const DeliveryLedger::Parcel parcel = ledger->Dispatch(childUpdates, LiveRecord());
  SpreadHistory(childUpdates);
  SpreadOnboardingLog(childUpdates);
  SpreadMessaging(childUpdates);
  // The affirmation goes in a write of its own that ends with the run: sent again at a later start, it could
  // land over a text that another device has written meanwhile. Without an answer it waits on the device.
  // The section's stamp goes with it as the server's time of this write, for a text counts as written no
  // later than that; an older stamp of this copy would date the text back.
  Json text = Json::Object();
  for (const char* path : {"me/V", "me/VT"}) {
    if (const Json* value = childUpdates.Find(path)) {
      text.Set(path, *value);
      childUpdates.AsObject().Erase(path);
    }
  }
  if (!IsEmpty(text)) {
    text.Set("me/TS", platform::ServerTimestamp());
    childUpdates.AsObject().Erase("me/TS");
  }
  const Json* value = text.Find("me/V");
  const bool live_text = value && value->IsString() && value->AsString() == LiveRecord().messaging.Value;
  if (live_text && BoundUnsentText(LiveRecord())) text.Set("me/VT", LiveRecord().messaging.lValueTime);
  std::vector<Task<>> writes;
  if (!IsEmpty(text)) writes.push_back(_userReference.Update(text, platform::WriteLife::kThisRun));
  if (!IsEmpty(childUpdates) || writes.empty()) writes.push_back(_userReference.Update(childUpdates, life));
  // Each ends before the first failure is passed on, so that none is left unheard.
  std::exception_ptr failure;
  for (const Task<>& write : writes) {
    try {
      co_await write;
    } catch (const std::exception&) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) {
    ledger->Refused(parcel, LiveRecord());
    std::rethrow_exception(failure);
  }
  ledger->Delivered(parcel);
  // The listeners may have heard the new stamps before this answer came.
  for (const auto& [which, stamp] : parcel.placeholders) Adopt(which);
}

// However far ahead the device's clock runs, the cloud takes the text no later than now by the backend's. The
// bound goes into the file at once: a start after a kill before the answer would bound the text again, later
// than the cloud took it, and so over a text that another device wrote in between.
bool CloudManager::BoundUnsentText(PlayerData& record) {
  const int64_t claimed = record.messaging.lValueTime;
  record_merge::BoundTextTime(record.messaging, BackendNowMs());
  if (record.messaging.lValueTime == claimed) return false;
  if (local_record_taken_ && &record == &LiveRecord()) SavePlayerDataLocalSerialized(record);
  return true;
}

void CloudManager::StampRoot(Json& childUpdates) {
  if (childUpdates.Find("TS")) return;
  LiveRecord().oTimeStampUpdate();
  childUpdates.Set("TS", platform::ServerTimestamp());
}

// ---- The whole record

Task<bool> CloudManager::SaveDataAsync(bool ifInitializedOnly, Callback onSaveCompleted) {
  if (ifInitializedOnly && !IsInitialized) co_return false;
  Log::Info("CloudManager/SaveDataAsync start");
  if (LiveRecord().Equals(LastPlayerDataObjectSavedLocaly.get())) {
    Log::Warning("CloudManager/SaveDataAsync skipped: the record equals LastPlayerDataObjectSavedLocaly");
    co_return false;
  }
  LiveRecord().oTimeStampUpdate();
  const Task<> write = Send(ToJson(LiveRecord()));
  const Task<UpdateOutcome> wait = WithinBound(*this, write, Offline(), "SaveData");
  const UpdateOutcome outcome = co_await wait;
  if (outcome.result) {
    Log::Info("SaveData completed");
    if (onSaveCompleted) onSaveCompleted();
  }
  // A late write is on its way, in order before any later one: the sections that it does not confirm stay
  // marked, and the next upload sends them.
  co_return outcome.result || outcome.timeout;
}

Task<bool> CloudManager::SendWholeRecord() {
  const Task<> write = Send(ToJson(LiveRecord()));
  const TaskEnd end = write.Settled();
  co_await end;
  if (write.Completed()) {
    Log::Info("SaveData completed");
  } else {
    Log::Error("SaveData Failed {}", write.ErrorMessage());
  }
  co_return write.Completed();
}

void CloudManager::SaveData() {
  SaveDataAsync(/*ifInitializedOnly=*/true).Then(*this, [](const Task<bool>& save) {
    if (!save.Completed()) return Log::Error("SaveDataAsync continuation failed: {}", save.ErrorMessage());
    Log::Write(LogLevel::Info, save.Result() ? "SaveData performed successfuly"
                                             : "SaveData skiiped. No data change detected");
  });
}

void CloudManager::SaveData(const PlayerData& playerData) {
  if (playerData.Equals(LastPlayerDataObjectSavedLocaly.get())) {
    Log::Info(
        "SaveData canceled! Reason: GameState.Instance.PlayerData.Equals(LastPlayerDataObjectSavedLocaly)");
    return;
  }
  GameState::Instance->PlayerData = PlayerData::Clone(playerData);
  LastPlayerDataObjectSavedLocaly = PlayerData::Clone(LiveRecord());
  LiveRecord().oTimeStampUpdate();
  SendWholeRecord();
}

void CloudManager::SaveData(bool /*saveLocal*/, Callback onSaveCompleted) {
  if (LiveRecord().Equals(LastPlayerDataObjectSavedLocaly.get())) {
    Log::Info("SaveData canceled, as nothing has changed");
    return;
  }
  SendWholeRecord().Then(*this, [onSaveCompleted](const Task<bool>& save) {
    if (save.Result() && onSaveCompleted) onSaveCompleted();
  });
}

void CloudManager::ResetProgress() {
  GameState::Instance->PlayerData = std::make_shared<PlayerData>();
  SaveData();
}

// ---- Changed sections

Json CloudManager::UpdateDataAsyncDataCheck() {
  Log::Info("CloudManager/UpdateDataAsyncDataCheck");
  PlayerData& live = LiveRecord();
  if (!LastPlayerDataObjectSavedLocaly) {
    Log::Warning("UpdateDataAsyncDataCheck there is no snapshot, so the whole record is sent");
    return ToDictionary(live);
  }

  const PlayerData& last = *LastPlayerDataObjectSavedLocaly;
  Json update = Json::Object();
  if (live.oTimeStamp != last.oTimeStamp) StampRoot(update);
  if (live.playerStats.oTimeStamp != last.playerStats.oTimeStamp) {
    AddSection(update, ToDictionary(live.playerStats));
  }
  // This device's affirmation may be older than one that another device has written since, so it goes only
  // where a merge has found it the later; the other fields of the section go without it. A section that
  // carries the server's stamp, not one to come, is the cloud's copy as a read found it: sent back, and
  // landing late, it would take the cloud's section back to then, and date a later text by that stamp.
  if (live.messaging.oTimeStamp != last.messaging.oTimeStamp && live.messaging.oTimeStamp.IsPlaceholder()) {
    Json::Object section = ToDictionary(live.messaging);
    if (!std::exchange(text_to_send_, false)) {
      section["me"].AsObject().Erase("V");
      section["me"].AsObject().Erase("VT");
    }
    AddSection(update, section);
  }
  if (live.history.oTimeStamp != last.history.oTimeStamp) {
    Log::Info("UpdateDataAsyncDataCheck history update engaging");
    AddSection(update, ToDictionary(ledger_->UnsentPart(live.history)));
    Log::Info("UpdateDataAsyncDataCheck history update end");
  }
  return update;
}

Task<UpdateOutcome> CloudManager::UpdateDataAsync(bool ifInitializedOnly, Callback onUpdateCompleted,
                                                  bool possibleOffline) {
  if (ifInitializedOnly && !IsInitialized) co_return {};
  Log::Info("CloudManager/UpdateDataAsync start");
  Json update = UpdateDataAsyncDataCheck();
  if (!IsInitialized) Log::Warning("UpdateDataAsync IsInitialized [False], which is expected while merging");
  DataUpdated.Raise();

  const Task<UpdateOutcome> upload = UpdateChildData(std::move(update), possibleOffline);
  const UpdateOutcome outcome = co_await upload;
  if (outcome.result && onUpdateCompleted) {
    Log::Warning("UpdateDataAsync calls onUpdateCompleted");
    onUpdateCompleted();
  }
  co_return outcome;
}

void CloudManager::UpdateDataAsyncOnPause() {
  if (!IsInitialized) {
    Log::Warning("UpdateDataAsyncOnPause aborted. The cloud is not initialized");
    return;
  }
  UpdateChildDataOnPause(UpdateDataAsyncDataCheck());
}

// ---- Partial updates

void CloudManager::UpdateChildDataOnPause(Json childUpdates) {
  if (IsEmpty(childUpdates)) {
    Log::Info("UpdateChildDataOnPause aborted. Dictionary childUpdates is empty or null!");
    return;
  }
  Log::Info("**** UpdateChildDataOnPause will be performed");
  StampRoot(childUpdates);
  Send(std::move(childUpdates)).Then(*this, [](const Task<>& write) {
    if (write.Failed()) Log::Error("UpdateChildDataOnPause failed: {}", write.ErrorMessage());
  });
}

Task<UpdateOutcome> CloudManager::UpdateChildData(Json childUpdates, bool probablyOffline,
                                                  platform::WriteLife life) {
  Log::Info("CloudManager/UpdateChildData start");
  if (!CurrentUser()) {
    Log::Error("UpdateChildData was called without a signed-in user");
    Log::Error("Update will be aborted.");
    co_return {};
  }
  if (IsEmpty(childUpdates)) co_return {};
  StampRoot(childUpdates);
  if (probablyOffline) Log::Warning("UpdateChildData there is no network, so the wait is shortened");

  const Task<> write = Send(std::move(childUpdates), life);
  const Task<UpdateOutcome> wait = WithinBound(*this, write, probablyOffline, "UpdateChildData");
  const UpdateOutcome outcome = co_await wait;
  if (outcome.result) Log::Info("UpdateChildData completed");
  co_return outcome;
}

Task<bool> CloudManager::UpdateChildData(std::string childNode, Json dataValue, bool possibleOffline) {
  Log::Info("childNode: [{}]", childNode);
  Json update;
  update.Set(std::move(childNode), std::move(dataValue));
  const Task<UpdateOutcome> upload = UpdateChildData(std::move(update), possibleOffline);
  const UpdateOutcome outcome = co_await upload;
  Log::Write(outcome.result ? LogLevel::Info : LogLevel::Error,
             fmt::format("UpdateChildData result [{}], timeout [{}]", outcome.result, outcome.timeout));
  co_return outcome.result;
}

}  // namespace resonel
