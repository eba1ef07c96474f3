#pragma once

#include "engine/scene/object.h"
#include "engine/ui/group.h"

namespace resonel {

// Whenever its text block is shown, makes sure that the group around it can be seen and pressed.
class WelcomeText final : public Component {
 private:
  void OnEnable() override {
    ui::Group* group = object().GetAbove<ui::Group>();
    if (!group) return;
    group->SetAlpha(1);
    group->SetTakesInput(true);
  }
};

}  // namespace resonel
