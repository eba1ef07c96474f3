#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace resonel {

namespace ui {
class Button;
class Image;
}  // namespace ui

// Shows by its colour whether the button on its object can be pressed, and locks it after each press.
class ButtonContinue final : public Component {
 public:
  Ref<ui::Image> _image;
  Color _colorOn = kWhite, _colorOff = kWhite;

  // The button follows only when the colour has finished changing.
  void SeInteractable(bool interactable);

 private:
  void OnFirstFrame() override;

  Ref<ui::Button> _button;
  bool set_by_owner_ = false;
};

}  // namespace resonel
