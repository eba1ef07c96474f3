#include "platform/system/device.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"

namespace resonel::platform {
namespace {

bool MayBeOpened(std::string address) {
  constexpr std::string_view kAllowed[] = {"https://", "http://", "mailto:", "market://"};
  if (std::ranges::any_of(address, [](unsigned char c) { return std::iscntrl(c); })) return false;
  std::ranges::transform(address, address.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::ranges::any_of(kAllowed, [&](std::string_view start) { return address.starts_with(start); });
}

}  // namespace

void Device::OpenAddress(const std::string& address) {
  if (!MayBeOpened(address)) return Log::Warning("This kind of address is not opened: [{}]", address);
  Open(address);
}

}  // namespace resonel::platform
