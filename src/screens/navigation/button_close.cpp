/*
 * A press locks the button and each OnEnable unlocks it. OnEnable uses the _button found by
 * OnCreate, so OnCreate must come first.
 */
#include "screens/navigation/button_close.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace resonel {

void ButtonClose::OnCreate() {
  _button = object().Get<ui::Button>();
  _button->clicked.Add(*this, [this] { _button->SetInteractable(false); });
}

void ButtonClose::OnEnable() { _button->SetInteractable(true); }

void ButtonClose::SetIcon(const render::Sprite& sprite) {
  // An empty sprite leaves the present icon.
  if (sprite) icon->SetSprite(sprite);
}

}  // namespace resonel
