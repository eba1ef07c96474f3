#include "cloud/cloud_manager.h"
#include "core/state/game_state.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "screens/reminders/push_notifications_manager.h"
#include "screens/widgets/panel_modal_popup.h"

namespace resonel {
namespace {

using Callback = PushNotificationsManager::Callback;
using Status = EnumNotificationStatus;

constexpr char kOpenSettings[] = "Open app settings";

platform::PermissionRequest NewRequest() { return Service<platform::Notifications>().RequestPermission(); }

// Either may be empty.
Callback InTurn(const Callback& first, const Callback& second) {
  return [first, second] {
    if (first) first();
    if (second) second();
  };
}

void OpenNotificationSettings() {
  Log::Info("*** OpenNotificationSettings");
  Service<platform::Notifications>().OpenSettings();
}

// Opens the explanation once a dialog that is showing has gone. Without a dialog it counts as "Later".
void Explain(const std::string& okText, const Callback& ok, const Callback& later,
             const Callback& opened = {}) {
  const Ref<PanelModalPopup> dialog = PanelModalPopup::Instance;
  if (!dialog) return InTurn(opened, later)();
  dialog->CloseModalThenOpen(InTurn(opened, [=] {
    dialog->ShowModalOkCancel(
        "Enable Notifications",
        "Get gentle reminders for your Affirmations.\nWithout notifications, reminders won’t work.", okText,
        "Later", ok, later);
  }));
}

}  // namespace

Status PushNotificationsManager::UpdateNotificationPermissionStatus() {
  Log::Info("*** UpdateNotificationPermission Start");
  return Store(NewRequest());
}

Status PushNotificationsManager::KnownStatus() {
  return _isNotificationStatusInitialized ? eNotificationStatus : UpdateNotificationPermissionStatus();
}

Status PushNotificationsManager::Store(const platform::PermissionRequest& request) {
  _isNotificationStatusInitialized = true;
  return eNotificationStatus = static_cast<Status>(*request);
}

void PushNotificationsManager::RaiseNotifPremissionPopup(Callback callback, float delay, bool conditioned,
                                                         bool forced) {
  if (_premissionCoroutine.Running() && !forced) return Log::Info("*** _premissionCoroutine exist");
  _premissionCoroutine.Stop();
  _premissionCoroutine = Run(RequestNotificationPermission(std::move(callback), delay, conditioned));
}

Routine PushNotificationsManager::RequestNotificationPermission(Callback callback, float delay,
                                                                bool conditioned) {
  co_await Seconds{delay};
  Log::Info("RequestNotificationPermission Start");
  platform::PermissionRequest request = NewRequest();
  while (Store(request) == Status::NotRequested) {
    Log::Info("*** NotRequested");
    co_await NextFrame{};
  }
  Log::Info("RequestNotificationPermission Status1 [{}]", EnumName(*request));

  if (eNotificationStatus != Status::Allowed) {
    request = NewRequest();
    if (Store(request) == Status::RequestPending) co_await NextFrame{};
    Log::Info("RequestNotificationPermission Status2 [{}]", EnumName(*request));
  }
  if (Store(request) == Status::Allowed) {
    if (callback) callback();
    co_return;
  }
  if (conditioned && GameState::Instance->IsNotificationsDismissed) co_return;

  const Callback dismiss = [conditioned] { GameState::Instance->IsNotificationsDismissed |= conditioned; };
  const Ref<PanelModalPopup> dialog = PanelModalPopup::Instance;
  const auto waiting = std::make_shared<bool>(true);
  Explain(kOpenSettings, InTurn(OpenNotificationSettings, callback), InTurn(dismiss, callback),
          [waiting] { *waiting = false; });
  // The request lasts until the explanation shows, or its scene is left.
  while (*waiting && dialog) co_await NextFrame{};
}

void PushNotificationsManager::RequestNotificationPermissionIOS(EnumNotificationStatusIOS status,
                                                                const Callback& callback) {
  if (status == EnumNotificationStatusIOS::Authorized) {
    if (callback) callback();
  } else if (status == EnumNotificationStatusIOS::NotDetermined) {
    Explain("Continue", InTurn([] { CloudManager::Instance->InitializeMessaginig(); }, callback), callback);
  } else {
    Explain(kOpenSettings, InTurn(IOSNotificationHelper::CheckAndPromptSettings, callback), callback);
  }
}

}  // namespace resonel
