#pragma once

#include <string>

#include "engine/scene/component.h"

namespace resonel {

// The forms of the store's links. {0} stands for a package's name in the details, and for a publisher's in
// the lists.
class Settings final : public Component {
 public:
  static std::string googlePlayMarketProductDetails() { return "market://details?id={0}"; }
  static std::string googlePlayWebsiteProductDetails() { return Website() + "/store/apps/details?id={0}"; }
  static std::string googlePlayMarketProductList() { return "market://search?q=pub:{0}"; }
  static std::string googlePlayWebsiteProductList() { return Website() + "/store/search?q=pub:{0}"; }

 private:
  static std::string Website();
};

}  // namespace resonel
