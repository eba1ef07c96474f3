/*
 * Gathers facts about the machine and this process, mostly from small text files under /proc, /sys
 * and /etc. Field finds a line's value and WholeNumber makes a number of it, while a missing file
 * or field passes through both as an empty optional.
 */
#include "platform/system/system_info.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/base/strings.h"
#include "platform/crypto/crypto.h"
#include "platform/crypto/encoding.h"

namespace resonel::platform {
namespace {

namespace fs = std::filesystem;

// The rest of the first line that starts with `key`, without separator and quotes.
std::optional<std::string> Field(const fs::path& file, std::string_view key = "") {
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    // The default empty key fits every line, so the first one with a value is taken.
    if (!line.starts_with(key)) continue;
    const size_t start = line.find_first_not_of(" \t:=\"", key.size());
    // For PRETTY_NAME="My Linux" the value starts at 13 and ends before 21, which gives the 8
    // characters My Linux. A line without a value is passed over.
    if (start != line.npos) return line.substr(start, line.find_last_not_of(" \t\"") + 1 - start);
  }
  return std::nullopt;
}

// The digits it starts with.
std::optional<int64_t> WholeNumber(const std::optional<std::string>& text) {
  // Cuts "2400.123" to "2400" and "5120 kB" to "5120"; without a space or dot the whole text is
  // parsed.
  return text ? ParseInteger<int64_t>(text->substr(0, text->find_first_of(". "))) : std::nullopt;
}

void ReadBattery(SystemInfo& info) {
  std::error_code ignored;
  // With an error code given, a missing folder means an empty loop instead of an exception.
  for (const fs::directory_entry& supply : fs::directory_iterator("/sys/class/power_supply", ignored)) {
    const std::optional<int64_t> percent = WholeNumber(Field(supply.path() / "capacity"));
    // Mains adapters are listed here too, so the type decides. The first battery with a readable
    // capacity is the one reported.
    if (!percent || Field(supply.path() / "type") != "Battery") continue;
    info.battery_level = *percent / 100.f;
    info.battery_status = Field(supply.path() / "status");
    return;
  }
}

}  // namespace

SystemInfo SystemInfo::Read() {
  SystemInfo info;
  info.model = Field("/sys/class/dmi/id/product_name");
  info.host_name = Field("/proc/sys/kernel/hostname");
  info.operating_system = Field("/etc/os-release", "PRETTY_NAME");
  info.processor = Field("/proc/cpuinfo", "model name");
  if (const auto id = Field("/etc/machine-id")) info.identifier = ToHex(Sha256("resonel " + *id));
  info.processor_megahertz = WholeNumber(Field("/proc/cpuinfo", "cpu MHz"));
  // The library may answer 0 when it cannot tell.
  info.processor_count = static_cast<int>(std::thread::hardware_concurrency());
  info.graphics_vendor_id = Field("/sys/class/drm/card0/device/vendor");
  info.graphics_device_id = Field("/sys/class/drm/card0/device/device");
  info.has_sound_card = Field("/proc/asound/card0/id").has_value();
  ReadBattery(info);
  return info;
}

// Widened before multiplying, since the product can exceed a 32-bit long.
int64_t SystemMemoryBytes() { return int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE); }

int64_t ResidentMemoryBytes() {
  constexpr int64_t kBytesInKibibyte = 1024;
  // The kernel gives this field in kB, so "2048 kB" becomes 2,097,152 bytes. An unreadable field
  // counts as 0.
  return WholeNumber(Field("/proc/self/status", "VmRSS")).value_or(0) * kBytesInKibibyte;
}

}  // namespace resonel::platform
