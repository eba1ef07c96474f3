#pragma once

#include <string>

#include "platform/system/region.h"

namespace resonel {

class Utility {
 public:
  // "USA - US"
  static std::string GetUserRegion() {
    const platform::Region region = platform::CurrentRegion();
    return region.three_letters + " - " + region.two_letters;
  }

  // The platform the app is designed for, wherever it runs.
  static std::string GetDevicePlatform() { return "android"; }
};

}  // namespace resonel
