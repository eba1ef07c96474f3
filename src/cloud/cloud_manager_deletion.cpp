#include "cloud/cloud_manager.h"
#include "cloud/deletion_marker.h"
#include "cloud/delivery_ledger.h"
#include "cloud/sync_manager.h"
#include "core/helpers/global_enums.h"
#include "core/helpers/network.h"
#include "core/helpers/waits.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "platform/analytics/analytics_client.h"
#include "platform/backend/auth.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/database.h"
#include "platform/notifications/notifications.h"
#include "platform/system/device.h"
#include "screens/navigation/screen_manager.h"
#include "screens/widgets/panel_modal_popup.h"

namespace resonel {
namespace {

using namespace std::chrono_literals;
using platform::Json;

constexpr auto kPauseAfterCloud = 500ms;
constexpr auto kStepInterval = 50ms;
constexpr int kStepWaits = 50;
// Between two requests for a deletion that the backend has not answered.
constexpr auto kAskAgainInterval = 1s;
constexpr auto kDialogInterval = 20ms;

DeletionMarker Marker() { return DeletionMarker(GameState::saveFilePath); }

// Whether the backend may not have heard the request, so that it has to be asked again. An answer that the
// data is gone already, or that this sign-in no longer counts, is as good as a success. Throws a refusal.
bool AskAgain(const Task<>& deletion) {
  try {
    deletion.Result();
    return false;
  } catch (const platform::BackendError& error) {
    using enum platform::BackendErrorCode;
    if (error.code == Unavailable) return true;
    if (error.code != DataDeleted && error.code != Unauthenticated) throw;
    Log::Info("DeleteUserData the cloud's data is gone already: {}", error.what());
    return false;
  }
}

// Fails as the step does, or when it takes too long.
Task<> WithinLimit(const Trackable& owner, Task<> step) {
  const Task<bool> wait = PollUntil(
      owner, kStepInterval, [step] { return step.Finished(); }, kStepWaits);
  if (!co_await wait) throw std::runtime_error("The backend did not answer in time.");
  step.Result();
}

}  // namespace

bool CloudManager::InASceneThatStays() {
  const Ref<ScreenManager> screens = ScreenManager::Instance;
  return PanelModalPopup::Instance && !(screens && screens->Switching()) &&
         Engine::Current().scenes().active_name() != EnumName(GlobalEnums::eScreenType::SceneSplashscreen);
}

void CloudManager::CommitToDeletion() {
  const MaybeUser user = Service<platform::Auth>().CurrentUser();
  Marker().Set(user ? user->id : "");
}

Task<bool> CloudManager::DeleteUserData() {
  Log::Info("DeleteUserData start IsInitialized [{}]", IsInitialized);
  deleting_ = true;
  CommitToDeletion();
  // What waits to be sent is of the record that goes, and must not go out at the next start.
  Service<platform::Database>().Purge();
  const MaybeUser user = Service<platform::Auth>().CurrentUser();
  try {
    const Task<> cloud = DeleteCloudData(user ? user->id : std::string());
    co_await cloud;
    const Task<> pause = Delay(kPauseAfterCloud);
    co_await pause;
    Log::Info("DeleteUserData the cloud's data is deleted");
    DeleteDeviceData();
    Log::Info("DeleteUserData the account's data is deleted");
    Logout();
    DeleteUserDataFinish();
    Log::Info("DeleteUserData end");
    co_return true;
  } catch (const std::exception& error) {
    Log::Error("DeleteUserData ex.Message:[{}]", error.what());
  }
  FailDeletion();
  co_return false;
}

// A deletion that a quit or a kill cut short. The device's copy goes first, before anything reads or uploads
// it, then the cloud's. True once all is gone and the final dialog is on its way; after a refusal the start
// goes on with the account, whose record the cloud still holds.
Task<bool> CloudManager::FinishDeletion(std::string user_id) {
  Log::Info("DeleteUserData finishes the deletion of user [{}]", user_id);
  deleting_ = true;
  Service<platform::Database>().Purge();
  DeleteDeviceData();
  const Task<bool> dialog = PollUntil(*this, kDialogInterval, &CloudManager::InASceneThatStays);
  co_await dialog;
  PanelModalPopup::Instance->CloseModalThenOpen(
      [] { PanelModalPopup::Instance->ShowModalProcessing("Processing...", "Thanks for the patience"); });
  try {
    const Task<> cloud = DeleteCloudData(user_id);
    co_await cloud;
    Log::Info("DeleteUserData the account's data is deleted");
    Logout();
    DeleteUserDataFinish();
    co_return true;
  } catch (const std::exception& error) {
    Log::Error("DeleteUserData ex.Message:[{}]", error.what());
  }
  Marker().Clear();
  deleting_ = false;
  ShowDeletionFailed();
  co_return false;
}

// The backend takes the whole node, and those of the anonymous accounts merged into this one, and keeps of
// the account only what it needs to exist. The other devices of the account learn of it at their next
// request.
//
// Asked for until the backend answers: a request whose answer was lost may have been carried out or not.
// Nothing is left to ask once the sign-in is gone, which the backend's answer ends.
Task<> CloudManager::DeleteCloudData(std::string user_id) {
  for (;;) {
    const MaybeUser user = Service<platform::Auth>().CurrentUser();
    if (!user || (!user_id.empty() && user->id != user_id)) co_return;
    const Task<> deletion = Service<platform::Auth>().DeleteData();
    const TaskEnd end = deletion.Settled();
    co_await end;
    if (deletion.Cancelled()) throw std::runtime_error("The deletion was cancelled.");
    if (!AskAgain(deletion)) co_return;
    Log::Warning("DeleteUserData the backend cannot be reached; asking again");
    const Task<> interval = Delay(kAskAgainInterval);
    co_await interval;
    const Task<bool> network = PollUntil(*this, kStepInterval, &Online);
    co_await network;
  }
}

void CloudManager::DeleteDeviceData() {
  IsInitialized = false;
  SetListening(false);
  GameState::DeletePlayerPrefs();
  DeletePlayerDataLocal();
  Service<platform::Notifications>().CancelAll();
  Service<platform::AnalyticsClient>().ForgetUser();
  Log::EraseKept();
  // Or the pause at quitting would write the settings back from memory.
  SyncManager::Stop();
}

// Another device has deleted the account's data. This one's copy goes too, or its next sync would bring it
// back, and the player is told; the app then ends as after a deletion here.
void CloudManager::OnDataDeletedElsewhere() {
  if (std::exchange(deleting_, true)) return;
  Log::Warning("CloudManager the account's data has been deleted on another device");
  const MaybeUser user = Service<platform::Auth>().CurrentUser();
  Marker().Set(user ? user->id : "", /*elsewhere=*/true);
  // The sign-in is already forgotten, so the files go with it: after a kill before the next frame, a
  // newcomer's sign-in would take them for its own and upload them again.
  GameState::DeletePlayerPrefs();
  DeletePlayerDataLocal();
  Run(ForgetDeletedData());
}

// Also at a start after a kill, which the marker sends here.
Routine CloudManager::ForgetDeletedData() {
  co_await NextFrame{};  // out of the backend's answer
  DeleteDeviceData();
  Logout();
  while (!InASceneThatStays()) co_await NextFrame{};
  PanelModalPopup::Instance->FollowWithContinue(
      "User data deleted.",
      "Your data has been deleted on another device.\nApp will be terminated.\nYou can start the app again "
      "as "
      "first time user.",
      [] {
        Marker().Clear();
        ScreenManager::Instance->OnQuitAfterUserDeleteAccount();
      });
}

// Some of the cloud's data may be gone although the player keeps it, so the next upload restores it all.
void CloudManager::FailDeletion() {
  Marker().Clear();
  deleting_ = false;
  for (const auto& [key, record] : LiveRecord().history.HistoryRecords)
    ledger_->MarkUnsent(key, LiveRecord());
  LiveRecord().playerStats.oTimeStampUpdate();
  LiveRecord().messaging.oTimeStampUpdate();
  text_to_send_ = true;
  ShowDeletionFailed();
}

void CloudManager::ShowDeletionFailed() {
  PanelModalPopup::Instance->FollowWithContinue(
      "Data deletation failed.", "Please try later.\nIf the issue persits please contact us at " +
                                     Service<platform::Device>().settings.support_address);
}

// The deletion is over once the player has read that it is: until then every start says so again.
void CloudManager::DeleteUserDataFinish() {
  PanelModalPopup::Instance->FollowWithContinue(
      "User data deleted.", "App will be terminated.\nYou can start the app again as first time user.", [] {
        Marker().Clear();
        ScreenManager::Instance->OnQuitAfterUserDeleteAccount();
      });
}

Task<bool> CloudManager::DeleteUserData_() {
  Log::Info("DeleteUserData_ start");
  deleting_ = true;
  try {
    const Task<> node = WithinLimit(*this, _userReference.Remove());
    co_await node;
    const Task<> account = WithinLimit(*this, Service<platform::Auth>().DeleteAccount());
    co_await account;
    Log::Info("DeleteUserData_ the account is deleted");
    DeleteDeviceData();
    Logout();
    DeleteUserDataFinish();
    co_return true;
  } catch (const std::exception& error) {
    Log::Error("DeleteUserData ex:[{}]", Describe(std::current_exception()));
    Log::Error("DeleteUserData ex.Message:[{}]", error.what());
  }
  FailDeletion();
  co_return false;
}

}  // namespace resonel
