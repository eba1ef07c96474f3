#pragma once

#include "platform/system/device.h"

namespace resonel::platform {

// Opens addresses in the desktop's browser or mail program.
class DesktopDevice final : public Device {
 private:
  void Open(const std::string& address) override;
};

}  // namespace resonel::platform
