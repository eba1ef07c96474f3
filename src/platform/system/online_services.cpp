/*
 * Settles the environment once: the same name again changes nothing, and a different one throws.
 */
#include "platform/system/online_services.h"

#include "engine/base/log.h"

namespace resonel::platform {

Task<> OnlineServices::Initialize(Options options) {
  // Tested first, because an empty name would equal the unset environment_ and pass for a repeated
  // start.
  if (options.environment.empty()) throw std::invalid_argument("The environment needs a name.");
  if (options.environment == environment_) co_return;
  if (!environment_.empty()) {
    throw std::logic_error(fmt::format("The online services already run in '{}'.", environment_));
  }
  environment_ = options.environment;
  Log::Info("OnlineServices/Initialize environment [{}]", environment_);
}

}  // namespace resonel::platform
