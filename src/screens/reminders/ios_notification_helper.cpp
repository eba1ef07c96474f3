#include "screens/reminders/ios_notification_helper.h"

#include "engine/async/mailbox.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace resonel {

void IOSNotificationHelper::GetStatus(const StatusCallback& callback) {
  if (callback) callback(EnumNotificationStatusIOS::Authorized);
}

void IOSNotificationHelper::NativeCallback(int status) {
  Engine::Current().mailbox()->Post([status] {
    if (const StatusCallback callback = std::exchange(_callback, nullptr)) {
      callback(static_cast<EnumNotificationStatusIOS>(status));
    }
    Log::Info("*** NativeCallback end");
  });
}

void IOSNotificationHelper::OpenAppSettings() { Log::Info("OpenAppSettings only works on iOS device"); }

void IOSNotificationHelper::CheckAndPromptSettings() { Log::Info("Only works on iOS device."); }

}  // namespace resonel
