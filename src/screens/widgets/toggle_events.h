#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace resonel {

namespace ui {
class Switch;
}

// Announces the changes of the switch on its object on the message bus, and locks it briefly after each.
class ToggleEvents final : public Component {
 public:
  // Posted with the switch's state as their data.
  std::vector<std::string> EventNamesOnChecked, EventNamesOnUnChecked;

  void ChangeValue(bool IsChecked);

 private:
  static constexpr float kFirstLockSeconds = 0.5f;

  void OnCreate() override;
  void OnFirstFrame() override { timer = kFirstLockSeconds; }
  void OnFrame() override;

  float timer = kFirstLockSeconds;
  Ref<ui::Switch> toggle;
};

}  // namespace resonel
