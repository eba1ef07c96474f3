/*
 * Connects the click of the button to the inherited Toggle, and adds a fade to the base class's
 * way of showing the "on" objects.
 */
#include "screens/widgets/toggle_button.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"

namespace resonel {
namespace {

constexpr float kFadeInSeconds = 0.25f;

}  // namespace

void ToggleButton::SetOnObjectVisible(bool visible) {
  for (const Ref<Object>& entry : onObjects) {
    // Only an inactive object fades, so this must run before the base call activates it. Showing
    // what is already shown starts no new fade.
    ui::Group* group = entry && visible && !entry->active() ? entry->Get<ui::Group>() : nullptr;
    if (group) group->Appear(kFadeInSeconds);
  }
  ToggleObject::SetOnObjectVisible(visible);
}

void ToggleButton::OnCreate() {
  if (auto* button = object().Get<ui::Button>()) button->clicked.Add(*this, &ToggleButton::Toggle);
}

}  // namespace resonel
