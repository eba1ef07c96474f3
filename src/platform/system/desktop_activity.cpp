/*
 * Turns the phone's calls into steps of the engine and of this process: finishing quits the
 * engine, and a recorded alarm holds up KeepAlarm's caller.
 */
#include "platform/system/desktop_activity.h"

#include <thread>

#include "engine/scene/engine.h"
#include "platform/system/device.h"
#include "platform/system/process.h"

namespace resonel::platform {

Activity::Intent DesktopActivity::LaunchIntent() const {
  return {Service<Device>().settings.package_identifier};
}

void DesktopActivity::Finish() { Engine::Current().Quit(); }

void DesktopActivity::KeepAlarm(const std::vector<std::string>& command) const {
  if (!alarm_) return;
  // Returns at once when the time has already passed.
  std::this_thread::sleep_until(*alarm_);
  StartProcess(command);
}

}  // namespace resonel::platform
