#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/time.h"

namespace resonel::platform {

// The app's screen as a phone's system knows it, with the means to have it started again later.
class Activity {
 public:
  static constexpr uint32_t kSingleTop = 0x20000000;      // of an intent: reuse a screen that is on top
  static constexpr uint32_t kUpdateCurrent = 0x08000000;  // of a deferred one: replace its forerunner

  // A request to start a package.
  struct Intent {
    std::string package;
    uint32_t flags = 0;
  };
  // An intent that the system carries out later, on the app's behalf.
  struct DeferredIntent {
    Intent intent;
    int request_code = 0;
    uint32_t flags = 0;
  };
  enum class AlarmClock { Wall = 1 };

  virtual ~Activity() = default;

  // The intent that starts this app.
  virtual Intent LaunchIntent() const = 0;
  virtual void SetAlarm(AlarmClock clock, UtcTime time, const DeferredIntent& action) = 0;
  virtual void Finish() = 0;
  virtual void KillOwnProcess() = 0;
};

}  // namespace resonel::platform
