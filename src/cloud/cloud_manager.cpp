#include "cloud/cloud_manager.h"

#include "analytics/analytics_manager.h"
#include "analytics/analytics_names.h"
#include "analytics/report_event.h"
#include "cloud/cloud_bootstrap.h"
#include "cloud/deletion_marker.h"
#include "cloud/delivery_ledger.h"
#include "cloud/sync_manager.h"
#include "core/helpers/network.h"
#include "core/helpers/waits.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "platform/backend/backend.h"

namespace resonel {
namespace {

namespace report = ReportEvent::DeveloperEvents;

constexpr char kNoProvider[] = "Unsigned";
// Earlier than any time that the server has given.
constexpr int64_t kLongAgoMs = 1;
constexpr std::chrono::seconds kUntilTheEnd{1};

void LogUser(const CloudManager::MaybeUser& user) {
  Log::Info("CloudManager/Initialize CurrentUser [{}]", user ? user->id : "");
}

// The account has the last word on how the player is signed in.
void CorrectSigningType(PlayerStats& stats, const platform::User& user) {
  const std::string type = EnumName(stats.EnumUserSigningType);
  if (user.anonymous) {
    Log::Info("CloudManager/Initialize the user is anonymous");
    if (stats.IsAnonymous()) return;
    Log::Info("EnumUserSigningType [{}], but is _auth.CurrentUser.IsAnonymous. Will wix that!", type);
  } else if (stats.IsAppleSigned()) {
    Log::Info("EnumUserSigningType [{}] but platform is android. Changing that manually to google!", type);
  } else if (!stats.IsGoogleSigned()) {
    Log::Error("EnumUserSigningType:[{}] but !_auth.CurrentUser.IsAnonymous.", type);
    Log::Error("Fixing now EnumUserSigningType to:[{}]!", EnumName(eUserSigningType::Google));
  }
  stats.EnumUserSigningType = user.anonymous ? eUserSigningType::Anonymous : eUserSigningType::Google;
  stats.oTimeStampUpdate();
  AnalyticsManager::Instance->InitializeUser();
}

void CorrectSignedOutRecord(PlayerStats& stats) {
  if (stats.IsSigned()) {
    const std::string type = EnumName(stats.EnumUserSigningType);
    Log::Error("CloudManager/Initialize the local record is signed in as [{}], but there is no user", type);
    report::CloudAuthMismatchProvider(kNoProvider, type);
    stats.EnumUserSigningType = eUserSigningType::FirstTimeUser;
    Log::Warning(
        "Changing EnumUserSigningType from:[{}] to[{}]. Reason: playerDataLocal has wrong data and "
        "_auth.CurrentUser == null",
        type, EnumName(stats.EnumUserSigningType));
  } else if (stats.IsFirstTimeUser()) {
    stats.EnumUserSigningType = eUserSigningType::Unsigned;
    Log::Info("Changing EnumUserSigningType to[{}] as it was FirstTimeUser previous app session!",
              EnumName(stats.EnumUserSigningType));
  }

  const eOnboardingState state = stats.EnumCurrentOnboardingState();
  if (state != eOnboardingState::Unknown && state != eOnboardingState::Empty &&
      stats.IsOnboardingFinished()) {
    Log::Error("CloudManager/Initialize the onboarding is finished, at [{}], but there is no user",
               EnumName(state));
    report::CloudAuthMismatchOnboardingState(kNoProvider, EnumName(state));
  }
}

}  // namespace

CloudManager::CloudManager() : ledger_(std::make_shared<DeliveryLedger>()) {}

void CloudManager::OnCreate() {
  Log::Info("CloudManager/OnCreate");
  ClaimInstance(Instance, *this);
}

void CloudManager::OnDisable() {
  SetListening(false);
  StopMessaging();
  _database = nullptr;
}

void CloudManager::OnDestroy() {
  _userReference = {};
  _database = nullptr;
}

Task<CloudManager::MaybeUser> CloudManager::Initialize(bool firstSignIn, bool wasAnonymous) {
  Log::Info("CloudManager/Initialize firstSignIn [{}], wasAnonymous [{}]", firstSignIn, wasAnonymous);
  // Runs take turns: they share the probes, and one account's result must not pass for the next one's.
  const TaskSource<> own_turn;
  const Task<> earlier = std::exchange(last_turn_, own_turn.task());
  if (earlier) co_await earlier;
  const Task<MaybeUser> run = RunInitialization(firstSignIn, wasAnonymous);
  const TaskEnd end = run.Settled();
  co_await end;
  own_turn.Complete();
  co_return run.Result();
}

Task<CloudManager::MaybeUser> CloudManager::RunInitialization(bool firstSignIn, bool wasAnonymous) {
  IsInitialized = false;
  // A deletion of this run goes on by itself; one that the last run left is finished first. Once the data is
  // gone, the final dialog is the only way on, and it quits.
  const std::optional<DeletionMarker::Deletion> left =
      deleting_ ? std::nullopt : DeletionMarker(GameState::saveFilePath).Find();
  if (left) {
    bool gone = true;
    if (left->elsewhere) {
      deleting_ = true;
      Run(ForgetDeletedData());
    } else {
      const Task<bool> deletion = FinishDeletion(left->user_id);
      gone = co_await deletion;
    }
    if (gone) {
      const Task<bool> end = PollUntil(*this, kUntilTheEnd, [] { return false; });
      co_await end;
    }
  }
  const bool hasLocalRecord = TakeLocalRecord();

  const Task<> bootstrap = *CloudBootstrap::InitializationTask;
  if (bootstrap) {
    const TaskEnd end = bootstrap.Settled();
    co_await end;
  }
  Log::Info("CloudManager/Initialize the backend is ready");
  _auth = &Service<platform::Auth>();
  _auth->data_deleted.Remove(*this, &CloudManager::OnDataDeletedElsewhere);
  _auth->data_deleted.Add(*this, &CloudManager::OnDataDeletedElsewhere);
  if (bootstrap && !bootstrap.Completed()) ReportBootstrapFailure(bootstrap);
  LogUser(CurrentUser());
  LoadAphorismAsync(Offline());

  // A sign-in without a record, whether its file is damaged, empty or gone, stays: its account, which may be
  // an anonymous one that no sign-in brings back, holds the record.
  if (!hasLocalRecord && CurrentUser()) StandInForLostRecord(*CurrentUser());

  // Bound before the first read, so that a pause during it saves what the player has done meanwhile.
  SyncManager::Initialize();
  const MaybeUser user = CurrentUser();
  if (user) {
    const Task<> signed_in = InitializeSignedIn(firstSignIn, wasAnonymous);
    co_await signed_in;
  } else {
    InitializeSignedOut(hasLocalRecord);
  }
  Log::Info("CloudManager/Initialize end");
  co_return user;
}

// The stored record goes live before anything is waited for: however the sync ends, no save can then put an
// empty record in its place. From there on the live record is the newer of the two.
bool CloudManager::TakeLocalRecord() {
  const Record stored = LoadPlayerDataLocalSerialized();
  if (stored && !local_record_taken_) GameState::Instance->PlayerData = stored;
  local_record_taken_ = true;
  return stored != nullptr;
}

// The live record stands in for the one that cannot be read, and counts as older than any in the cloud: the
// first sync that reaches the cloud takes its record, and adds what this run has done.
void CloudManager::StandInForLostRecord(const platform::User& user) {
  Log::Warning("CloudManager/Initialize the local record is {}; user [{}] stays signed in",
               local_record_damaged_ ? "damaged" : "missing", user.id);
  PlayerData& record = LiveRecord();
  for (Stamp* stamp : {&record.oTimeStamp, &record.playerStats.oTimeStamp, &record.history.oTimeStamp,
                       &record.messaging.oTimeStamp}) {
    *stamp = Stamp::At(kLongAgoMs);
  }
  record.playerStats.EnumUserSigningType =
      user.anonymous ? eUserSigningType::Anonymous : eUserSigningType::Google;
}

void CloudManager::ReportBootstrapFailure(const AnyTask& bootstrap) {
  const std::string status = bootstrap.Cancelled() ? "canceled" : "faulted";
  TraceError(
      fmt::format("CloudManager/Initialize the dependency check [{}] {}", status, bootstrap.ErrorMessage()));
  const MaybeUser user = CurrentUser();
  AnalyticsManager::Instance->ReportCusstumEvent(AnalyticsEventNames::Dependencies,
                                                 AnalyticsParameterNames::status, status,
                                                 AnalyticsParameterNames::user, user ? user->email : "");
}

Task<> CloudManager::InitializeSignedIn(bool firstSignIn, bool wasAnonymous) {
  Log::Info("CloudManager/Initialize user [{}] at [{}]", CurrentUser()->id,
            Service<platform::Backend>().address());
  SetListening(false);
  if (wasAnonymous && !firstSignIn) StopMessaging();

  const Task<bool> sync = InitializeCustomSync(firstSignIn, wasAnonymous);
  co_await sync;

  if (CurrentUser()) SetListening(true);
  InitializeMessaginig();
  OnInitializeCloud.Raise(IsInitialized);
  if (!deleting_) CheckSyncFlags();
  if (const MaybeUser user = CurrentUser()) CorrectSigningType(LiveRecord().playerStats, *user);
}

void CloudManager::CheckSyncFlags() {
  if (!IsInitialized) {
    constexpr char kProblem[] = "InitializeCustomSync return true but IsInitialized [false]";
    if (Online()) {
      Log::Error("{}", kProblem);
    } else {
      Log::Warning("{}, as there is no network", kProblem);
    }
    report::CloudCustomSyncError(kProblem);
  } else if (IsDataOrSyncFailure) {
    constexpr char kProblem[] = "InitializeCustomSync [true] but IsDataOrSyncFailure also [true]";
    Log::Error("{}", kProblem);
    report::CloudCustomSyncError(kProblem);
  }
}

void CloudManager::InitializeSignedOut(bool hasLocalRecord) {
  PlayerStats& stats = LiveRecord().playerStats;
  if (hasLocalRecord) {
    CorrectSignedOutRecord(stats);
  } else {
    stats.EnumUserSigningType = eUserSigningType::FirstTimeUser;
    Trace(fmt::format("Changing EnumUserSigningType to[{}]", EnumName(stats.EnumUserSigningType)));
  }
  InitializeMessaginig();
  if (Online()) AnalyticsManager::Instance->InitializeUser();
  SaveSnapshot();
  OnInitializeCloud.Raise(IsInitialized);
}

bool CloudManager::LogTaskCompletion(const AnyTask& task, std::string_view operation) {
  if (task.Completed()) {
    Log::Info("{} IsCompleted", operation);
  } else if (task.Cancelled()) {
    Log::Info("*** {} canceled.", operation);
    DebugMessageSend.Raise(fmt::format("{} [canceled]", operation));
  } else if (task.Failed()) {
    Log::Info("*** {} IsFaulted", operation);
    Log::Info("{}", task.ErrorMessage());
    DebugMessageSend.Raise(fmt::format("{} [IsFaulted]", operation));
  }
  return task.Completed();
}

void CloudManager::Trace(const std::string& line) {
  Log::Write(LogLevel::Info, line);
  DebugMessageSend.Raise(line);
}

void CloudManager::TraceError(const std::string& line) {
  Log::Write(LogLevel::Error, line);
  DebugMessageSend.Raise(line);
}

void CloudManager::ReportJsonError(const std::string& text) {
  Log::Write(LogLevel::Error, text);
  DebugMessageSend.Raise("JSON Error " + text);
}

int64_t CloudManager::BackendNowMs() {
  const auto* database = Engine::Current().Find<platform::Database>();
  const UtcTime now = database ? database->BackendNow() : Time::Utc();
  return std::chrono::floor<std::chrono::milliseconds>(now.time_since_epoch()).count();
}

}  // namespace resonel
