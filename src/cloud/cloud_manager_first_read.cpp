/*
 * Brings the device's record and the server's together after a sign-in or at a start, then offers
 * a few single reads of the same nodes. InitializeCustomSync binds the database references, probes
 * the server's time stamp and passes the result to one of two paths, chosen by whether the device
 * has a stored record. The whole record is downloaded only where a path needs it. The two probes
 * listen for a limited time and share _initialTSServerValue and server_answered_ with their
 * handlers, so the stamp probe has to run before the record probe. The outcome is left in
 * IsInitialized and IsDataOrSyncFailure.
 */
#include "analytics/analytics_manager.h"
#include "analytics/analytics_names.h"
#include "cloud/cloud_manager.h"
#include "cloud/delivery_ledger.h"
#include "cloud/record_merge.h"
#include "core/helpers/global_properties.h"
#include "core/helpers/network.h"
#include "core/helpers/waits.h"
#include "core/record/json_form.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace resonel {
namespace {

using namespace std::chrono_literals;
using platform::Snapshot;

constexpr auto kSettleBeforeNotice = 500ms;
constexpr auto kNetworkInterval = 200ms;

// A probe first waits for any value, which may be the cache's, and then for the server's own.
constexpr auto kFirstEventInterval = 50ms;
constexpr auto kServerEventInterval = 25ms;
// With n waits a probe polls up to n - 1 times for the first event and n times for the server's:
// about 29 * 50 ms + 30 * 25 ms = 2.2 s, or 9 * 50 ms + 10 * 25 ms = 0.7 s when offline.
constexpr int kProbeWaits = 30;
constexpr int kProbeWaitsOffline = 10;

int ProbeWaits(bool probablyOffline) {
  if (!probablyOffline) return kProbeWaits;
  Log::Warning("CloudManager there is no network, so the wait for the server is shortened");
  return kProbeWaitsOffline;
}

// Clamped at 0 so that a stored stamp can never be mistaken for the -1 with which the stamp probe
// marks silence.
int64_t TimeIn(const Snapshot& snapshot) {
  return std::max<int64_t>(0, Stamp::FromJson(snapshot.value).Milliseconds());
}

}  // namespace

// True on every path that returns, even after a failed sync, so callers have to look at
// IsInitialized and IsDataOrSyncFailure for the outcome.
Task<bool> CloudManager::InitializeCustomSync(bool firstSignIn, bool wasAnonymous) {
  Log::Info("CloudManager/InitializeCustomSync start");
  CreateReferences();
  ledger_ = std::make_shared<DeliveryLedger>();
  ledger_->CompareHistory(LiveRecord().history, History());
  // Asks the file, not the record in memory, and drops what it loads. An empty or unreadable file
  // counts as no record, but one that cannot be opened throws, which ends the sync before anything
  // is uploaded or replaced.
  const bool hasLocalRecord = LoadPlayerDataLocalSerialized() != nullptr;

  // Only a first sign-in waits for the network here; any other start goes on offline with the
  // shortened probe.
  if (firstSignIn && Offline()) {
    const Task<> network = AskForNetwork(*this, NoNetwork, kSettleBeforeNotice, kNetworkInterval);
    co_await network;
  }
  Log::Info("CloudManager/InitializeCustomSync at [{}] s", GlobalProperties::RealtimeSinceAppStartDecimal());
  const Task<TimeStampProperties> probe = LoadTSFromServerManaged(Offline());
  const TimeStampProperties tsp = co_await probe;

  // Silence is not "there is no record": uploading now could bury the one that is there. Nor can the cache
  // tell, without the network, what another device has written since.
  if (!tsp.LoadPerformed || (!tsp.CanConfirmServerSideOrigin && Offline())) {
    Trace("InitializeCustomSync no answer from the server. The next start reconciles");
    // IsInitialized keeps its value here, and neither record is touched.
    IsDataOrSyncFailure = true;
    co_return true;
  }
  const Task<> sync = hasLocalRecord ? SyncLocalRecord(firstSignIn, wasAnonymous, tsp)
                                     : SyncWithoutLocalRecord(firstSignIn, tsp);
  co_await sync;
  co_return true;
}

// Needs a signed-in user, whose id is fixed into the references: after a change of account they
// point to the old node until this runs again.
void CloudManager::CreateReferences() {
  _database = Service<platform::Database>();
  _player_key = CurrentUser()->id;
  _userReference = _database->At("users").Child(_player_key);
  _userReferenceTS = _userReference.Child("TS");
  _userReferenceStatsTS = _userReference.Child("ps/TS");
  _userReferenceMessagingTS = _userReference.Child("me/TS");
  _userReferenceHistoryTS = _userReference.Child("hi/TS");
  _userReferenceReviewTS = _userReference.Child("ps/RS");
  _userReferenceReviewSubmitedTS = _userReference.Child("ps/RT");
  _referenceAphorism = _database->At("aphorism");
  _referenceMessages = _database->At("messages");
}

Task<> CloudManager::SyncLocalRecord(bool firstSignIn, bool wasAnonymous, TimeStampProperties tsp) {
  // The caller has turned silence away, so an invalid stamp is 0 here, and 0 is noted only from an
  // event of the server itself. That is what makes it right to upload without looking for a cloud
  // record.
  if (firstSignIn && !tsp.IsValid) {
    Trace("InitializeCustomSync first sign-in without a cloud record: uploading the local one");
    const Task<bool> upload = SaveDataAsync(/*ifInitializedOnly=*/false);
    IsInitialized = co_await upload;
    if (IsInitialized) {
      IsDataOrSyncFailure = false;
    } else {
      Log::Error("SaveData error");
    }
    co_return;
  }

  if (firstSignIn) {
    Trace("InitializeCustomSync first sign-in with a local and a cloud record");
    // Read to learn whether the cloud record can be had at all; the reconciliation below is given
    // only the local record and the stamp.
    const Task<Record> read = GetPlayerDataFromServerManaged(Offline());
    const Record server = co_await read;
    if (!server) {
      TraceError("InitializeCustomSync the cloud record cannot be read");
      // An unreadable record counts as a failure only if the server confirmed its stamp. With a
      // stamp from the cache alone the flag becomes false.
      IsDataOrSyncFailure = tsp.CanConfirmServerSideOrigin;
      co_return;
    }
    const platform::User user = CurrentUser().value_or(platform::User());
    Log::Info("InitializeCustomSync user [{}], email [{}], anonymous [{}]", user.id, user.email,
              user.anonymous);
  } else {
    Trace(wasAnonymous ? "InitializeCustomSync adding the anonymous record to the account"
                       : "InitializeCustomSync comparing the local record with the cloud");
  }
  // Taken from memory after the read above, so that it is the record as it stands now and not as
  // it was before the wait.
  const Record local = GameState::Instance->PlayerData;
  // The anonymous merge is for an account that has signed in before; when both flags are set, the
  // ordinary conflict handling decides.
  const Task<bool> reconcile = wasAnonymous && !firstSignIn
                                   ? MergeOnWasAnonymous(local, tsp)
                                   : SolveAnyDataConflictsOnLocalDataExist(local, firstSignIn, tsp);
  IsInitialized = co_await reconcile;
}

Task<> CloudManager::SyncWithoutLocalRecord(bool firstSignIn, TimeStampProperties tsp) {
  if (!tsp.IsValid && !firstSignIn) {
    TraceError("InitializeCustomSync there is neither a local nor a cloud record");
    // Nothing is uploaded in this case: an account that is not new should have had a record, so
    // the sync counts as done and as failed at once.
    IsInitialized = IsDataOrSyncFailure = true;
    co_return;
  }
  if (!tsp.IsValid) {
    Trace("InitializeCustomSync first sign-in without any record: uploading a new one");
    const Task<bool> upload = SaveDataAsync(/*ifInitializedOnly=*/false);
    const bool saved = co_await upload;
    // Set whatever the upload gave, unlike in SyncLocalRecord, where a failed upload leaves it
    // false.
    IsInitialized = true;
    if (saved) co_return;
    Log::Warning("SaveData error");
    IsDataOrSyncFailure = true;
    co_return;
  }

  const Task<Record> read = GetPlayerDataFromServerManaged(Offline());
  const Record server = co_await read;
  if (!server) {
    TraceError("InitializeCustomSync there is no local record, and the cloud record cannot be read");
    const platform::User user = CurrentUser().value_or(platform::User());
    AnalyticsManager::Instance->ReportCusstumEvent(
        AnalyticsEventNames::InitializeCustomSync, AnalyticsParameterNames::IsInitialized,
        std::string("false"), AnalyticsParameterNames::user, user.anonymous ? "anonymous" : user.email);
    IsDataOrSyncFailure = true;
    co_return;
  }

  Trace("InitializeCustomSync restoring the record from the cloud");
  // A copy, because the server's history has to stay as it was read for the ledger's comparison
  // below. From here to the end nothing is awaited; a wait in between could let a session be saved
  // into the record that is about to be replaced.
  const Record restored = PlayerData::Clone(*server);
  // A session may have been saved while the read was waiting, and the total counts it too.
  const int32_t total = record_merge::MergedTotal(*restored, LiveRecord());
  if (record_merge::MergeHistory(restored->history, LiveRecord().history)) restored->oTimeStampUpdate();
  // The stamp moves only for a real difference: a cloud total of 300 against a merged 320 is
  // stored and stamped, an equal one leaves the statistics untouched.
  if (restored->playerStats.MeditationTimeTotal != total) {
    restored->playerStats.MeditationTimeTotal = total;
    restored->playerStats.oTimeStampUpdate();
  }
  ledger_->CompareHistory(restored->history, server->history);
  // Has to come before SaveSnapshot, which copies the live record to the disk.
  GameState::Instance->PlayerData = restored;
  SaveSnapshot();
  IsInitialized = true;
}

// ---- The probes

Task<TimeStampProperties> CloudManager::LoadTSFromServerManaged(bool probablyOffline) {
  Log::Info("CloudManager/LoadTSFromServerManaged start");
  const platform::Reference node = _userReferenceTS;
  node.Listen(*this, &CloudManager::HandleValueTSInitialRead);
  // From here on -1 means no usable answer, 0 that the server has no stamp, and a positive value a
  // record's time.
  _initialTSServerValue = -1;
  _counterForTS = 0;
  server_answered_ = false;
  const int waits = ProbeWaits(probablyOffline);

  const Task<bool> event = PollUntil(
      *this, kFirstEventInterval, [this] { return _counterForTS > 0; }, waits - 1);
  // The result is dropped on purpose: after a timeout the second wait still gives the server a
  // last chance.
  co_await event;
  const Task<bool> answer = PollUntil(
      *this, kServerEventInterval, [this] { return server_answered_; }, waits);
  const bool confirmed = co_await answer;

  // A late event would otherwise change _initialTSServerValue, which
  // GetPlayerDataFromServerManaged reads later.
  node.StopListening(*this, &CloudManager::HandleValueTSInitialRead);
  // The two comparisons give false, false for -1; true, false for 0; and true, true for a positive
  // time.
  co_return {_initialTSServerValue, _initialTSServerValue >= 0, _initialTSServerValue > 0, confirmed};
}

void CloudManager::HandleValueTSInitialRead(const platform::ValueEvent& event) {
  Log::Info("CloudManager/HandleValueTSInitialRead [{}]", event.snapshot.RawJson());
  LogError(event);
  ++_counterForTS;
  server_answered_ = event.snapshot.from_server;
  // Only the server itself may say that there is no record.
  const int64_t time = TimeIn(event.snapshot);
  // Each event replaces the one before. A cached 1700 is kept as 1700 until the server says 0,
  // which then wins; a cached 0 becomes -1.
  _initialTSServerValue = time > 0 || server_answered_ ? time : -1;
}

Task<bool> CloudManager::LoadPlayerDataFromServerManaged(bool probablyOffline) {
  Log::Info("CloudManager/LoadPlayerDataFromServerManaged start");
  const platform::Reference node = _userReference;
  node.Listen(*this, &CloudManager::HandleValueChanged);
  _InitialPlayerDataFromServer = nullptr;
  _InitialPlayerDataFromServerRead = false;
  _counterForUserData = 0;
  // Both probes use this flag, so the stamp's confirmation is put aside before the flag is cleared
  // for the record's own events.
  const bool stamp_confirmed = std::exchange(server_answered_, false);
  const int waits = ProbeWaits(probablyOffline);
  const double start = Time::Real();

  const Task<bool> event = PollUntil(
      *this, kFirstEventInterval, [this] { return _InitialPlayerDataFromServerRead; }, waits - 1);
  co_await event;
  const Task<bool> answer = PollUntil(
      *this, kServerEventInterval, [this] { return server_answered_; }, waits);
  co_await answer;

  node.StopListening(*this, &CloudManager::HandleValueChanged);
  // A cached record goes when its stamp changes, so it serves if the server has confirmed that.
  server_answered_ |= stamp_confirmed;
  const bool result = _InitialPlayerDataFromServer && server_answered_;
  // Split for the log into seconds and milliseconds: 2345 ms is written as [02:345].
  const int elapsed_ms = static_cast<int>((Time::Real() - start) * 1000);
  Log::Write(result ? LogLevel::Info : LogLevel::Error,
             fmt::format("CloudManager/LoadPlayerDataFromServerManaged result [{}], read [{}], events [{}], "
                         "elapsed [{:02}:{:03}], since app start [{}]",
                         result, _InitialPlayerDataFromServerRead, _counterForUserData, elapsed_ms / 1000,
                         elapsed_ms % 1000, GlobalProperties::RealtimeSinceAppStartDecimal()));
  co_return result;
}

void CloudManager::HandleValueChanged(const platform::ValueEvent& event) {
  Log::Info("CloudManager/HandleValueChanged");
  LogError(event);
  // Set before the check for existence, so that an event without data ends the first wait too.
  _InitialPlayerDataFromServerRead = true;
  ++_counterForUserData;
  server_answered_ = event.snapshot.from_server;
  // A cached copy does not stand in for one that the server refuses, lacks or garbles.
  _InitialPlayerDataFromServer = nullptr;
  if (!event.snapshot.Exists()) {
    Log::Warning("CloudManager/HandleValueChanged no data, which is expected on a first sign-in");
    return;
  }
  _InitialPlayerDataFromServer = ParseRecord(event.snapshot);
}

// Null for a record that does not parse, which is reported here; the exception does not reach the
// event handler or the single read.
CloudManager::Record CloudManager::ParseRecord(const Snapshot& snapshot) {
  try {
    return PlayerDataFromJson(snapshot.value);
  } catch (const std::exception& error) {
    ReportJsonError(error.what());
    return nullptr;
  }
}

Task<CloudManager::Record> CloudManager::GetPlayerDataFromServerManaged(bool probablyOffline) {
  // Relies on an earlier LoadTSFromServerManaged: without a positive stamp there is nothing to
  // download.
  if (_initialTSServerValue <= 0) co_return nullptr;
  Log::Info("CloudManager/GetPlayerDataFromServerManaged start");
  const Task<bool> load = LoadPlayerDataFromServerManaged(probablyOffline);
  if (!co_await load) co_return nullptr;
  Log::Info("CloudManager/GetPlayerDataFromServerManaged success");
  // Hands the record over, so that the member does not hold on to it.
  co_return std::exchange(_InitialPlayerDataFromServer, nullptr);
}

// ---- Single reads

Task<int64_t> CloudManager::LoadPlayerTimeStamp() {
  const Task<Snapshot> read = _userReferenceTS.Read();
  const Snapshot snapshot = co_await read;
  // Here -1 means that the server has no stamp, not that it was silent as in the probe; a failed
  // read is not caught.
  co_return snapshot.Exists() ? TimeIn(snapshot) : -1;
}

Task<CloudManager::Record> CloudManager::LoadPlayerFullData() {
  const Task<Snapshot> read = _userReference.Read();
  // Waiting for the end instead of the result lets a failed read become null rather than an
  // exception.
  const TaskEnd end = read.Settled();
  co_await end;
  if (!read.Completed()) {
    Trace("LoadPlayerFullData " + read.ErrorMessage());
    co_return nullptr;
  }
  const Snapshot snapshot = read.Result();
  if (!snapshot.Exists()) {
    Log::Warning("LoadPlayerFullData there is no record on the server");
    co_return nullptr;
  }
  const Record record = ParseRecord(snapshot);
  if (record) Trace("LoadPlayerFullData TS " + record->DateTimeStamp().ToString());
  co_return record;
}

// NodeLoaded is raised only when there is data; after a failed read or for a missing node its
// listeners hear nothing.
Task<> CloudManager::LoadNodeData(std::string node) {
  const Task<Snapshot> read = _userReference.Child(node).Read();
  const TaskEnd end = read.Settled();
  co_await end;
  if (!LogTaskCompletion(read, "GetValueAsync")) co_return;
  const Snapshot snapshot = read.Result();
  if (snapshot.Exists()) {
    NodeLoaded.Raise(snapshot.RawJson());
  } else {
    Log::Info("LoadNodeData Data NOT EXIST on server");
  }
}

Task<bool> CloudManager::SaveExists() {
  // No user gives the same answer as no record. The path is built here, so this works before
  // CreateReferences has run.
  if (!CurrentUser()) co_return false;
  const Task<Snapshot> read = Service<platform::Database>().At("users").Child(CurrentUser()->id).Read();
  const Snapshot snapshot = co_await read;
  co_return snapshot.Exists();
}

void CloudManager::DataOnServer() {
  // A call during a running check is dropped, since that check will log the answer anyway.
  if (!existence_check_.Running()) existence_check_ = Run(CheckDataOnServer());
}

Routine CloudManager::CheckDataOnServer() {
  const Task<bool> exists = SaveExists();
  const TaskEnd end = exists.Settled();
  co_await end;
  if (LogTaskCompletion(exists, "SaveExists")) Log::Info("DataOnServer [{}]", exists.Result());
}

}  // namespace resonel
