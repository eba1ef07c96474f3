#include "core/helpers/waits.h"

#include "core/blocks/profile.h"
#include "core/helpers/global_enums.h"
#include "core/helpers/network.h"
#include "engine/scene/engine.h"

namespace resonel {

Task<bool> PollUntil(const Trackable&, std::chrono::milliseconds interval, std::function<bool()> done,
                     int max_waits) {
  for (int waits = 0; !done(); ++waits) {
    if (waits == max_waits) co_return false;
    const Task<> pause = Delay(interval);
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
