#pragma once

#include "engine/async/event.h"
#include "engine/scene/component.h"

namespace resonel {

// Whenever it is enabled, raises the events that fit the shape of the screen.
class FixAspectRatio final : public Component {
 public:
  Event<> _iPad, _iPhone, _iPhoneX, _iPadPro11, _16to10;
  Event<> _8to5;  // never raised

 private:
  void OnEnable() override;
};

}  // namespace resonel
