#include "cloud/cloud_manager.h"
#include "cloud/delivery_ledger.h"
#include "cloud/sync_manager.h"
#include "core/helpers/global_enums.h"
#include "core/helpers/waits.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "platform/analytics/analytics_client.h"
#include "platform/backend/auth.h"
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

Task<bool> CloudManager::DeleteUserData() {
  Log::Info("DeleteUserData start IsInitialized [{}]", IsInitialized);
  deleting_ = true;
  try {
    const Task<> cloud = DeleteCloudData();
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

// The backend takes the whole node, and those of the anonymous accounts merged into this one, and keeps of
// the account only what it needs to exist. The other devices of the account learn of it at their next
// request.
Task<> CloudManager::DeleteCloudData() {
  const Task<> deletion = Service<platform::Auth>().DeleteData();
  const TaskEnd end = deletion.Settled();
  co_await end;
  if (deletion.Cancelled()) throw std::runtime_error("The deletion was cancelled.");
  deletion.Result();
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
  // The sign-in is already forgotten, so the files go with it: after a kill before the next frame, a
  // newcomer's sign-in would take them for its own and upload them again.
  GameState::DeletePlayerPrefs();
  DeletePlayerDataLocal();
  Run(ForgetDeletedData());
}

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
      [] { ScreenManager::Instance->OnQuitAfterUserDeleteAccount(); });
}

// Some of the cloud's data may be gone although the player keeps it, so the next upload restores it all.
void CloudManager::FailDeletion() {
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

void CloudManager::DeleteUserDataFinish() {
  PanelModalPopup::Instance->FollowWithContinue(
      "User data deleted.", "App will be terminated.\nYou can start the app again as first time user.",
      [] { ScreenManager::Instance->OnQuitAfterUserDeleteAccount(); });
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
