#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cloud/session_joins.h"
#include "core/state/game_state.h"
#include "engine/async/event.h"
#include "engine/scene/component.h"
#include "platform/backend/auth.h"
#include "platform/backend/database.h"

namespace resonel {

namespace platform {
struct AppleIdCredential;
struct GoogleUser;
struct PushMessage;
}  // namespace platform

class DeliveryLedger;
enum class SyncedStamp;

// What the probe of the user's root timestamp saw.
struct TimeStampProperties {
  int64_t Value = -1;  // -1 without an answer, 0 when the server says that there is no record
  bool LoadPerformed = false;
  bool IsValid = false;  // a cloud record exists
  bool CanConfirmServerSideOrigin = false;
};

// How the bounded wait for a write ended. With neither flag the write was refused, or never made.
struct UpdateOutcome {
  bool result = false;
  bool timeout = false;  // the write is still on its way
};

struct MergeOutcome {
  bool merged = false;
  bool saved = false;  // the cloud had no record, and got the local one
  bool timeout = false;
};

// The player's account, and the keeper of their record in the local file and in the cloud. The protocol is
// described in docs/sync.md.
//
// A sync may replace the live record as a whole: after any wait, fetch it from GameState again.
class CloudManager : public Component {
 public:
  using Callback = std::function<void()>;
  using MaybeUser = std::optional<platform::User>;
  using Record = std::shared_ptr<PlayerData>;

  static inline Ref<CloudManager> Instance;

  CloudManager();

  // With IsInitialized, at the end of every Initialize.
  Event<bool> OnInitializeCloud;
  // (success, hasDataIssues). The second is always false.
  Event<bool, bool> OnSignInComplete;
  Event<bool, bool> OnSignUpComplete;
  // (header, lockScene, networkIsOn)
  Event<const std::string&, bool, bool> NoNetwork;
  Event<const std::string&> DebugMessageSend;
  // Before each section upload.
  PlayerDataUpdateEvent DataUpdated;
  // With the JSON text that LoadNodeData has read.
  Event<const std::string&> NodeLoaded;

  // The cloud copy has been reconciled with the local one, so changes may be uploaded.
  bool IsInitialized = false;
  bool IsDataOrSyncFailure = false;
  // The base against which section uploads are computed.
  Record LastPlayerDataObjectSavedLocaly;

  // Decides which copy of the record the app works with, at the start and after each sign-in. Gives the
  // signed-in user.
  Task<MaybeUser> Initialize(bool firstSignIn, bool wasAnonymous);

  // Logs how a finished task ended; true when it completed.
  bool LogTaskCompletion(const AnyTask& task, std::string_view operation);
  // Unix milliseconds by the device's clock, or by the backend's where the device's runs ahead of it. What
  // the player writes is timed by it, lest a clock set wrong hold a text against later ones.
  static int64_t BackendNowMs();

  // ---- Local files. A save that fails is logged and leaves the old file; a load gives none for a file that
  // is missing or makes no sense.

  // Also sets the record's lTimeStampLast.
  void SavePlayerDataLocalSerialized(PlayerData& data);
  Record LoadPlayerDataLocalSerialized();
  void DeletePlayerDataLocal();
  void SaveMessagesLocalSerialized(const GameState::Messages& messages);
  static std::optional<GameState::Messages> LoadMessagesLocalSerialized();

  // ---- Single records. The live record and its file have a history record when the call returns.

  // A session that has just ended: it joins the latest record that this run has made where it follows that
  // closely, or else it is a record of its own. Gives the key of the record that holds it.
  std::string SaveSession(const HistoryRecord& session, bool stored_in_part);
  // Complete at once, with the new key.
  Task<std::string> InsertHistoryRecord(HistoryRecord historyRecord);
  // True once the cloud has it.
  Task<bool> UpdateHistoryRecord(std::string key, HistoryRecord historyRecord);
  Task<> InsertOnboardingHistoryRecord(int id, std::string value);
  // These two write to the cloud even while it is not initialized, and both wait for the write.
  Task<std::string> InsertHistoryRecord__(HistoryRecord historyRecord);
  Task<bool> UpdateHistoryRecord__(std::string key, HistoryRecord historyRecord);

  // ---- Uploads. None of them takes a history record out of the cloud.

  // The whole record. True once it is stored, or once it is still on its way after about a second; false
  // also when nothing has changed.
  Task<bool> SaveDataAsync(bool ifInitializedOnly, Callback onSaveCompleted = nullptr);
  void SaveData();
  void SaveData(const PlayerData& playerData);
  void SaveData(bool saveLocal, Callback onSaveCompleted);
  void ResetProgress();

  // The sections that have changed.
  Task<UpdateOutcome> UpdateDataAsync(bool ifInitializedOnly, Callback onUpdateCompleted,
                                      bool possibleOffline);
  void UpdateDataAsyncOnPause();
  platform::Json UpdateDataAsyncDataCheck();

  // `childUpdates` is an object from paths below the user's node to their values. Waits about a second at
  // most.
  Task<UpdateOutcome> UpdateChildData(platform::Json childUpdates, bool probablyOffline,
                                      platform::WriteLife life = platform::WriteLife::kUntilAnswered);
  Task<bool> UpdateChildData(std::string childNode, platform::Json dataValue, bool possibleOffline);
  void UpdateChildDataOnPause(platform::Json childUpdates);

  // ---- The account. Each sign-in ends in OnSignInComplete.

  void SignInAnonymous();
  void SignInWithGoogle();
  void SignInWithApple();
  void SignOut();
  // Also drops the unsent writes and the cache, and leaves the database alone for the rest of the run.
  void Logout();

  // The player has confirmed the deletion: from here on every start finishes it (cloud/deletion_marker.h).
  // DeleteUserData does this too, as its first step.
  void CommitToDeletion();
  // Both end in a dialog of their own. After a success nothing is stored any more, and the dialog quits.
  Task<bool> DeleteUserData();
  // Deletes the whole node and the account with it.
  Task<bool> DeleteUserData_();
  // What both show after a failure that they have caught.
  static void ShowDeletionFailed();
  void DeleteUserDataFinish();

  // ---- Shared content. The results go to GameState.

  // False after an exception.
  Task<bool> FetchDataAsyncRemoteConfigNotRelatedToUserDataNew();
  // Fails with the exception instead.
  Task<bool> FetchDataAsyncRemoteConfigNotRelatedToUserData();
  // Once in a run.
  Task<> LoadAphorismAsync(bool probablyOffline);
  Task<std::string> LoadAphorism(bool probablyOffline);
  Task<std::optional<GameState::Messages>> LoadMessages();

  // ---- Push messages

  void InitializeMessaginig();
  virtual void OnTokenReceived(const std::string& token);
  virtual void OnMessageReceived(const platform::PushMessage& message);
  void UpdateMessagingToken(const std::string& value);
  void UpdateMessagingAfirmationActive(bool value);
  void UpdateMessagingAfirmationText(const std::string& value);

  // ---- Reads of the user's node

  Task<TimeStampProperties> LoadTSFromServerManaged(bool probablyOffline);
  // None unless the latest timestamp probe saw a record.
  Task<Record> GetPlayerDataFromServerManaged(bool probablyOffline);
  // -1 when there is none.
  Task<int64_t> LoadPlayerTimeStamp();
  Task<Record> LoadPlayerFullData();
  Task<> LoadNodeData(std::string node);
  Task<bool> SaveExists();
  void DataOnServer();

  // ---- For developers

  // Adds a session of random length before the earliest one.
  Task<> TestIncreasePlayerData();
  void TestUpdateTS();

 private:
  friend class SyncManager;

  using CloudUserCallback = std::function<void(const MaybeUser& user, bool wasAnonymous)>;

  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;

  static PlayerData& LiveRecord() { return *GameState::Instance->PlayerData; }
  MaybeUser CurrentUser() const { return _auth ? _auth->CurrentUser() : std::nullopt; }
  // Renews LastPlayerDataObjectSavedLocaly from the live record and writes it to the file.
  void SaveSnapshot();
  // These log a line and send it to DebugMessageSend.
  void Trace(const std::string& line);
  void TraceError(const std::string& line);
  void ReportJsonError(const std::string& text);

  // Start-up
  Task<MaybeUser> RunInitialization(bool firstSignIn, bool wasAnonymous);
  bool TakeLocalRecord();
  void StandInForLostRecord(const platform::User& user);
  void ReportBootstrapFailure(const AnyTask& bootstrap);
  // Whether a dialog may open now: there is one to open, and no scene switch or splash screen takes it away.
  static bool InASceneThatStays();
  Task<> InitializeSignedIn(bool firstSignIn, bool wasAnonymous);
  void InitializeSignedOut(bool hasLocalRecord);
  void CheckSyncFlags();

  // The first read
  Task<bool> InitializeCustomSync(bool firstSignIn, bool wasAnonymous);
  void CreateReferences();
  Task<> SyncLocalRecord(bool firstSignIn, bool wasAnonymous, TimeStampProperties tsp);
  Task<> SyncWithoutLocalRecord(bool firstSignIn, TimeStampProperties tsp);
  Task<bool> LoadPlayerDataFromServerManaged(bool probablyOffline);
  void HandleValueTSInitialRead(const platform::ValueEvent& event);
  void HandleValueChanged(const platform::ValueEvent& event);
  Record ParseRecord(const platform::Snapshot& snapshot);
  Routine CheckDataOnServer();

  // Merges. `playerDataLocal` is the live record itself, so what it gains during their waits is merged too.
  Task<bool> SolveAnyDataConflictsOnLocalDataExist(Record playerDataLocal, bool firstSignin,
                                                   TimeStampProperties tsp);
  Task<bool> VerifyUpToDate(Record playerDataLocal, TimeStampProperties tsp);
  // None when it failed, which leaves the local record live.
  Task<std::optional<MergeOutcome>> Merge(Record playerDataLocal, bool localIsOlder, TimeStampProperties tsp);
  Task<bool> MergeOnWasAnonymous(Record playerDataLocal, TimeStampProperties tsp);
  Task<UpdateOutcome> TakeMerged(Record merged, const PlayerData& server);

  // The record's file. What the disk refuses waits in memory and is tried again until the disk takes it.
  void WriteRecordFile();
  Routine RetryRecordFile();
  Routine TellRecordUnsaved(std::string body);

  // Writes
  Task<> Send(platform::Json childUpdates, platform::WriteLife life = platform::WriteLife::kUntilAnswered);
  Task<bool> SendWholeRecord();
  // Whether the bound has moved the text's time.
  bool BoundUnsentText(PlayerData& record);
  void StampRoot(platform::Json& childUpdates);
  void KeepHistoryRecord(const std::string& key, const HistoryRecord& historyRecord);
  Task<bool> WriteHistoryRecord(std::string key, HistoryRecord historyRecord);
  Task<> WriteOnboardingRow(int id, std::string value);

  // Listeners
  // True when the event carries an error, which is logged unless it says only that the account's data has
  // been deleted: the sign-in tells that once, and whether it is news or the answer to this device's request.
  static bool LogError(const platform::ValueEvent& event);
  void SetListening(bool on);
  void OnStampEvent(SyncedStamp which, const platform::ValueEvent& event);
  void Adopt(SyncedStamp which);
  void HandleValueTSChanged(const platform::ValueEvent& event);
  void HandleValueMessagingTSChanged(const platform::ValueEvent& event);
  void HandleValueStatsTSChanged(const platform::ValueEvent& event);
  void HandleValueHistoryTSChanged(const platform::ValueEvent& event);
  void HandleValueReviewSubmitionTSChanged(const platform::ValueEvent& event);
  void HandleValueReviewTSChanged(const platform::ValueEvent& event);
  void HandleChildAdded(const platform::ValueEvent& event);
  void HandleChildChanged(const platform::ValueEvent& event);
  void HandleChildRemoved(const platform::ValueEvent& event);
  void HandleChildMoved(const platform::ValueEvent& event);

  // Sign-in
  void OnAnonymousSignInFinished(const Task<platform::User>& task);
  void OnAuthenticationFinished(const Task<platform::GoogleUser>& task);
  void SignInWithGoogleOnCloud(const std::string& idToken, bool wasAnonymous);
  void OnGoogleSignInFinished(const Task<platform::User>& task, bool wasAnonymous);
  void PerformLoginWithAppleIdAndCloud(CloudUserCallback cloudAuthCallback);
  void PerformCloudAuthentication(bool wasAnonymous, const platform::AppleIdCredential& appleIdCredential,
                                  const std::string& rawNonce, CloudUserCallback cloudAuthCallback);
  void HandleSignInWithUser(bool wasAnonymous, const Task<platform::User>& task,
                            const CloudUserCallback& cloudUserCallback);
  void OnAppleSignInFinished(const MaybeUser& user, bool wasAnonymous);
  bool IsSignedInAnonymously() const;
  void AnnounceNewAccount(const platform::User& user);
  void CompleteSignIn(bool firstSignIn, bool wasAnonymous);
  Task<platform::User> SignInOnCloud(platform::Credential credential);
  Task<> TakeAnonymousRecord();

  // Deletion
  Task<bool> FinishDeletion(std::string user_id);
  Task<> DeleteCloudData(std::string user_id);
  void OnDataDeletedElsewhere();
  Routine ForgetDeletedData();
  void DeleteDeviceData();
  void FailDeletion();

  // Shared content and push messages
  Task<bool> ActivateRemoteConfig();
  Task<> ApplyMessagesDate(std::string text);
  void ApplyCustomMessage(const std::string& text);
  void ApplyAppVersion(const std::string& text);
  Task<std::string> ReadAphorism();
  void Test();
  void StopMessaging();

  platform::Auth* _auth = nullptr;
  Ref<platform::Database> _database;
  std::string _player_key;
  platform::Reference _userReference;
  platform::Reference _userReferenceTS;
  platform::Reference _userReferenceStatsTS;
  platform::Reference _userReferenceMessagingTS;
  platform::Reference _userReferenceHistoryTS;
  platform::Reference _userReferenceReviewSubmitedTS;
  platform::Reference _userReferenceReviewTS;
  platform::Reference _referenceAphorism;
  platform::Reference _referenceMessages;

  // The probes
  int64_t _initialTSServerValue = -1;
  int _counterForTS = 0;
  Record _InitialPlayerDataFromServer;
  bool _InitialPlayerDataFromServerRead = false;
  int _counterForUserData = 0;
  bool server_answered_ = false;  // in the latest probe, or in the timestamp probe that it builds on
  RoutineHandle existence_check_;

  std::shared_ptr<DeliveryLedger> ledger_;  // a new one for each Initialize
  SessionJoins joins_;
  Task<> last_turn_;
  bool local_record_taken_ = false;
  bool local_record_damaged_ = false;          // a file was there, and had to be set aside
  bool deleting_ = false;                      // nothing is uploaded or saved; stays set after a deletion
  bool text_to_send_ = false;                  // the next upload of "me" carries the affirmation
  std::optional<std::string> unsaved_record_;  // the bytes for the file that the disk has not taken yet
  bool record_refused_ = false;                // since the last save of the file that succeeded
  RoutineHandle record_retry_, unsaved_notice_;
  int _lastTestRandomMinutesAdd = 1500;
};

}  // namespace resonel
