#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace resonel {

namespace ui {
class Label;
}

// Fades the label on its object in, after a delay, each time it is enabled.
class TextFadeAnimation final : public Component {
 public:
  float _FadeTime = 1;
  float _delay = 1;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<ui::Label> _textTMP;
  float _defAlpha = 1;
  Tween fade_;
};

}  // namespace resonel
