#include "core/helpers/waits.h"

#include <algorithm>
#include <cmath>

#include "core/blocks/profile.h"
#include "core/helpers/global_enums.h"
#include "core/helpers/network.h"
#include "engine/scene/engine.h"

namespace resonel {

// A pause lasts until the first frame after it, which may be much later than its interval. So the bound is a
// moment, not a count of pauses.
Task<bool> PollUntil(const Trackable&, std::chrono::milliseconds interval, std::function<bool()> done,
                     int max_waits) {
  const std::chrono::duration<double> step = interval;
  const double deadline =
      max_waits == INT_MAX ? HUGE_VAL : Time::Real() + step.count() * static_cast<double>(max_waits);
  while (!done()) {
    const double left = deadline - Time::Real();
    if (left <= Time::kTolerance) co_return false;
    const Task<> pause = Delay(std::min(step, std::chrono::duration<double>(left)));
    co_await pause;
  }
  co_return true;
}

Task<> WaitForSplashScene(const Trackable& owner) {
  constexpr std::chrono::milliseconds kInterval(50);
  const Task<bool> gone = PollUntil(owner, kInterval, [] {
    return Engine::Current().scenes().active_name() != EnumName(GlobalEnums::eScreenType::SceneSplashscreen);
  });
  co_await gone;
}

Task<> AskForNetwork(const Trackable& owner, const Event<const std::string&, bool, bool>& no_network,
                     std::chrono::milliseconds settle, std::chrono::milliseconds interval) {
  const Task<> splash = WaitForSplashScene(owner);
  co_await splash;
  const Task<> settled = Delay(settle);
  co_await settled;
  no_network.Raise(Profile::NO_NETWORK_MESSAGE_WELCOME, /*lockScene=*/true, /*networkIsOn=*/false);
  const Task<bool> online = PollUntil(owner, interval, Online);
  co_await online;
}

}  // namespace resonel
