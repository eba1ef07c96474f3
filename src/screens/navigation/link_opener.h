#pragma once

#include <string>

#include "engine/async/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace resonel {

// Follows the links in its object's label: one may stand for an action, and the others open in the browser.
// Both kinds are reported.
class LinkOpener final : public Component, public ui::ClickHandler {
 public:
  std::string _linkClickId;
  Event<> onLinkClick;

  void OnClick(const ui::Pointer& pointer) override;
};

}  // namespace resonel
