#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace resonel::platform {

// What the machine tells about itself; none where it does not.
struct SystemInfo {
  static SystemInfo Read();

  std::optional<std::string> model, host_name, operating_system, processor;
  // Stays the same on one machine, and does not give the machine's own id away.
  std::optional<std::string> identifier;
  std::optional<int> processor_megahertz;
  int processor_count = 0;
  std::optional<float> battery_level;  // 0 to 1
  std::optional<std::string> battery_status;
  std::optional<std::string> graphics_vendor_id, graphics_device_id;
  bool has_sound_card = false;
};

int64_t SystemMemoryBytes();
// What this process holds at the moment.
int64_t ResidentMemoryBytes();

}  // namespace resonel::platform
