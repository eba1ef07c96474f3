/*
 * Filters addresses on their way out and keeps links on their way in until something listens for
 * them.
 */
#include "platform/system/device.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace resonel::platform {
namespace {

bool MayBeOpened(const std::string& address) {
  constexpr std::string_view kAllowed[] = {"https://", "http://", "mailto:", "market://"};
  // Taken as unsigned char, because std::iscntrl is undefined for the negative values that bytes
  // above 127 can have as plain char.
  if (std::ranges::any_of(address, [](unsigned char c) { return std::iscntrl(c); })) return false;
  // Only this copy is lowered; Open gets the address as it came.
  const std::string lowered = Lowered(address);
  return std::ranges::any_of(kAllowed, [&](std::string_view start) { return lowered.starts_with(start); });
}

}  // namespace

void Device::OpenAddress(const std::string& address) {
  if (!MayBeOpened(address)) return Log::Warning("This kind of address is not opened: [{}]", address);
  Open(address);
}

void Device::ReceiveLink(const std::string& link) {
  if (!link_received.HasListeners()) return waiting_links_.push_back(link);
  link_received.Raise(link);
}

}  // namespace resonel::platform
