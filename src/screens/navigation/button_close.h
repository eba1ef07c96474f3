#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace resonel {

namespace ui {
class Button;
class Image;
}  // namespace ui

// Locks the button on its object after one press, until it is shown again.
class ButtonClose final : public Component {
 public:
  render::Sprite imageX, imageArrow;
  Ref<ui::Image> icon;

  void SetImageX() { SetIcon(imageX); }
  void SetImageArrow() { SetIcon(imageArrow); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void SetIcon(const render::Sprite& sprite);

  Ref<ui::Button> _button;
};

}  // namespace resonel
