#pragma once

#include <string>

#include "engine/async/event.h"
#include "engine/scene/component.h"

namespace resonel {

// A plain box with a text and an "Ignore" button, built under this component's object.
class DisplayError final : public Component {
 public:
  std::string displayText;
  Event<> _IgnoreEvent;  // never raised

  // Builds and shows the box, in place of an earlier one.
  void CreateObject();
  void Ignore();

 private:
  void CreateButton(const std::string& title);

  Ref<Object> canvasObject, errorDisplay;
};

}  // namespace resonel
