#include "screens/navigation/button_continue.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace resonel {
namespace {

constexpr float kTintSeconds = 0.25f;

}  // namespace

void ButtonContinue::SeInteractable(bool interactable) {
  set_by_owner_ = true;
  _image->TintTo(interactable ? _colorOn : _colorOff, kTintSeconds).Then(*this, [this, interactable] {
    object().Get<ui::Button>()->SetInteractable(interactable);
  });
}

void ButtonContinue::OnFirstFrame() {
  _button = object().Get<ui::Button>();
  _button->clicked.Add(*this, [this] { SeInteractable(false); });
  // An owner that started earlier has had its say, and the button's flag does not show it yet.
  if (set_by_owner_) return;
  _image->SetColor(_colorOff);
  SeInteractable(_button->interactable());
}

}  // namespace resonel
