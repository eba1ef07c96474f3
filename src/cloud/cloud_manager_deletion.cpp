#include "cloud/cloud_manager.h"
#include "cloud/delivery_ledger.h"
#include "cloud/sync_manager.h"
#include "core/helpers/waits.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "platform/analytics/analytics_client.h"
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

// The update is awaited like the removals: were it merely waited for a while, the logout could drop it.
Task<> CloudManager::DeleteCloudData() {
  Json reset =
      Json::Object{{"/ps/UST/", 0}, {"/name/", ""}, {"/ps/M/", 0}, {"/ps/TS/", platform::ServerTimestamp()}};
  StampRoot(reset);
  std::vector<Task<>> writes;
  for (const char* node : {"hi", "me", "ps/OH"}) writes.push_back(_userReference.Child(node).Remove());
  writes.push_back(_userReference.Update(reset));

  std::string refusal;
  for (const Task<>& write : writes) {
    const TaskEnd end = write.Settled();
    co_await end;
    if (!write.Completed()) refusal = write.Cancelled() ? "A write was cancelled." : write.ErrorMessage();
  }
  if (!refusal.empty()) throw std::runtime_error(refusal);
}

void CloudManager::DeleteDeviceData() {
  IsInitialized = false;
  SetListening(false);
  GameState::DeletePlayerPrefs();
  DeletePlayerDataLocal();
  Service<platform::Notifications>().CancelAll();
  Service<platform::AnalyticsClient>().ForgetUser();
  // Or the pause at quitting would write the settings back from memory.
  SyncManager::Stop();
}

// Some of the cloud's data may be gone although the player keeps it, so the next upload restores it all.
void CloudManager::FailDeletion() {
  deleting_ = false;
  for (const auto& [key, record] : LiveRecord().history.HistoryRecords)
    ledger_->MarkUnsent(key, LiveRecord());
  LiveRecord().playerStats.oTimeStampUpdate();
  LiveRecord().messaging.oTimeStampUpdate();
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
