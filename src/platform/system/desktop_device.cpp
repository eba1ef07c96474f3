#include "platform/system/desktop_device.h"

#include <system_error>

#include "engine/base/log.h"
#include "platform/system/process.h"

namespace resonel::platform {

void DesktopDevice::Open(const std::string& address) {
  try {
    // A desktop has no store app, so the store's web page stands in.
    StartProcess({"xdg-open", address.starts_with("market:") ? settings.StorePage() : address});
  } catch (const std::system_error& error) {
    Log::Error("The address could not be opened. {}", error.what());
  }
}

}  // namespace resonel::platform
