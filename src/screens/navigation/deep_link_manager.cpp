/*
 * Links arrive from the device at launch, from its waiting list and through link_received, and all
 * go through OnDeepLinkActivated. That replaces LastDeepLink and the whole parameter map, so the
 * latest link that is not empty wins.
 */
#include "screens/navigation/deep_link_manager.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/engine.h"
#include "platform/system/device.h"

namespace resonel {
namespace {

bool HasScheme(std::string_view url) {
  const std::string_view scheme = url.substr(0, url.find(':'));
  // Without a colon, substr returns the whole text, so equal sizes mean that there is no scheme.
  if (scheme.empty() || scheme.size() == url.size()) return false;
  const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
  return std::isalpha(static_cast<unsigned char>(scheme[0])) && std::ranges::all_of(scheme, allowed);
}

std::string_view QueryOf(std::string_view url) {
  // The fragment goes first, so that a question mark behind '#' does not start a query.
  url = url.substr(0, url.find('#'));
  const size_t mark = url.find('?');
  return mark == url.npos ? std::string_view() : url.substr(mark + 1);
}

// A per cent sign that starts no escape stays as it is.
std::string Unescape(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    const char* digits = text.data() + i + 1;
    unsigned char byte = 0;
    // Both digits must be there and be hexadecimal: "%41" becomes "A", while "%4" and "%4z" stay
    // as they are.
    const bool escape = text[i] == '%' && i + 2 < text.size() &&
                        std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
    plain += escape ? static_cast<char>(byte) : text[i];
    if (escape) i += 2;
  }
  return plain;
}

}  // namespace

void DeepLinkManager::OnCreate() {
  if (!ClaimInstance(Instance, *this)) return;
  auto& device = Service<platform::Device>();
  device.link_received.Add(*this, &DeepLinkManager::OnDeepLinkActivated);
  // The launch link comes before the waiting ones, so a waiting link replaces it.
  OnDeepLinkActivated(device.launch_link);
  for (const std::string& url : device.TakeWaitingLinks()) OnDeepLinkActivated(url);
}

void DeepLinkManager::OnDeepLinkActivated(const std::string& url) {
  if (url.empty()) return;
  LastDeepLink = url;
  Parameters = ExtractParameters(url);
  Log::Info("[DeepLinkManager] Activated URL: {}", url);
  for (const auto& [key, value] : Parameters) Log::Info("[DeepLinkManager] Param: {} = {}", key, value);
}

std::map<std::string, std::string> DeepLinkManager::ExtractParameters(const std::string& url) {
  if (!HasScheme(url)) {
    Log::Error("[DeepLinkManager] Failed to parse URL: it does not begin with a scheme");
    return {};
  }
  std::map<std::string, std::string> parameters;
  for (const std::string_view piece : Split(QueryOf(url), '&')) {
    const auto halves = Split(piece, '=');
    // Halves are unescaped after the splitting, so "%26" or "%3D" inside a value does not divide
    // it. A piece without exactly two halves is dropped, and of "a=1&a=2" the 2 remains.
    if (halves.size() == 2) parameters[Unescape(halves[0])] = Unescape(halves[1]);
  }
  return parameters;
}

}  // namespace resonel
