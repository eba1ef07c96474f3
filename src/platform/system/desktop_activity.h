#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/system/activity.h"

namespace resonel::platform {

// Finishing ends the program in good order. The alarm is then kept by the program itself, as its last act.
class DesktopActivity final : public Activity {
 public:
  Intent LaunchIntent() const override;
  void SetAlarm(AlarmClock, UtcTime time, const DeferredIntent&) override { alarm_ = time; }
  void Finish() override;
  // The process ends by itself once the engine has saved and stopped.
  void KillOwnProcess() override { Finish(); }

  // When an alarm was set, waits for it and starts `command`. Call it once the data folder has been given up.
  void KeepAlarm(const std::vector<std::string>& command) const;

 private:
  std::optional<UtcTime> alarm_;
};

}  // namespace resonel::platform
