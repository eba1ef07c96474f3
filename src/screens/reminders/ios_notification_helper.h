#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace resonel {

enum class EnumNotificationStatusIOS { NotDetermined, Denied, Authorized, Provisional, Ephemeral };

// The bridge to the notification permission of iOS. Everywhere else the permission counts as given.
class IOSNotificationHelper final : public Component {
 public:
  using StatusCallback = std::function<void(EnumNotificationStatusIOS)>;

  // Waits for the next NativeCallback.
  static inline StatusCallback _callback;

  static void GetStatus(const StatusCallback& callback);
  // Native code answers here, from any thread.
  static void NativeCallback(int status);
  static void OpenAppSettings();
  static void CheckAndPromptSettings();
};

}  // namespace resonel
