#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace resonel {

// Keeps the last link that started the app or reached it while it ran.
class DeepLinkManager final : public Component {
 public:
  static inline Ref<DeepLinkManager> Instance;

  std::optional<std::string> LastDeepLink;
  // The decoded query of LastDeepLink. Whoever acts on a parameter may erase it, so that it acts once.
  std::map<std::string, std::string> Parameters;

  void OnDeepLinkActivated(const std::string& url);
  // A text that is no URL is logged, and has no parameters.
  static std::map<std::string, std::string> ExtractParameters(const std::string& url);

 private:
  void OnCreate() override;
};

}  // namespace resonel
