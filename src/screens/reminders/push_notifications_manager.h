#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/event.h"
#include "engine/scene/component.h"
#include "platform/notifications/notifications.h"
#include "screens/reminders/ios_notification_helper.h"

namespace resonel {

// Holds the platform's status by its number, so it may also hold one that has no name here.
enum class EnumNotificationStatus { NotRequested, Allowed, Denied, DeniedDontAskAgain, RequestPending };

// Keeps the device's weekly notifications in step with the reminders, and asks for the permission to show
// them. It has nothing to do with cloud messaging.
class PushNotificationsManager final : public Component {
 public:
  using Callback = std::function<void()>;

  struct WeekdayTimeList {
    int dayId = 0;
    std::vector<DateTime> dateTimeList;
  };

  static inline Ref<PushNotificationsManager> Instance;

  EnumNotificationStatus eNotificationStatus = EnumNotificationStatus::NotRequested;
  // For a platform that tells the app of each delivery. This one does not.
  Event<> OnNotificationReceivedAction;

  // ---- Planning

  // Replaces all that is scheduled by what the record asks for.
  void ResetMessagesToDevice() { CheckMessagingStatus(); }
  void CheckMessagingStatus();
  void Cancel();
  void Send();
  void SendAndroid();
  void Initialize() { _isInitialized = true; }

  // ---- The permission

  EnumNotificationStatus UpdateNotificationPermissionStatus();
  // These ask the platform only if it was never asked before.
  bool IsNotificationPremissionAllowed() { return KnownStatus() == EnumNotificationStatus::Allowed; }
  bool IsNotificationPremissionNotRequested() {
    return KnownStatus() == EnumNotificationStatus::NotRequested;
  }
  bool IsNotificationPremissionDenied() { return KnownStatus() == EnumNotificationStatus::Denied; }

  // Asks for the permission, and explains it in a dialog when it is refused. `callback`, which may be empty,
  // runs once it is allowed or the dialog is answered. With `conditioned`, "Later" holds for this run. While
  // one request is under way another is dropped, unless it is `forced`.
  void RaiseNotifPremissionPopup(Callback callback, float delay, bool conditioned, bool forced);

  // ---- For other platforms

  // Takes single notifications where a platform provides it.
  platform::Notifications* Platform = nullptr;
  void SendNotification(const std::string& title, const std::string& body, DateTime deliveryTime,
                        std::optional<int> badge, bool reschedule, const std::string& channelId,
                        const std::string& smallIcon, const std::string& largeIcon) const;
  void RequestNotificationPermissionIOS(EnumNotificationStatusIOS status, const Callback& callback);
  void RaiseNotifPremissionPopupIOS(EnumNotificationStatusIOS /*status*/, const Callback& /*callback*/) {}
  void SendIosSingle() {}
  void SendIosWeekly() {}
  void SendIosWeekly_() {}
  static std::vector<DateTime> WeekdaysToDates(const std::vector<WeekdayTimeList>& /*days*/, int /*weeks*/) {
    return {};
  }

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Initialize(); }

  EnumNotificationStatus KnownStatus();
  EnumNotificationStatus Store(const platform::PermissionRequest& request);
  Routine RequestNotificationPermission(Callback callback, float delay, bool conditioned);

  bool _isInitialized = false;
  bool _isNotificationStatusInitialized = false;
  RoutineHandle _premissionCoroutine;
};

}  // namespace resonel
