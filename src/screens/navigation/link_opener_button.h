#pragma once

#include <string>

#include "engine/async/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace resonel {

// Follows the links in its object's label: up to three may stand for actions, which are reported, and the
// others open in the browser.
class LinkOpenerButton final : public Component, public ui::ClickHandler {
 public:
  std::string _linkClickId, _linkClickId2, _linkClickId3;
  Event<> onLinkClick, onLinkClick2, onLinkClick3;

  void OnClick(const ui::Pointer& pointer) override;
};

}  // namespace resonel
