#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace resonel {

namespace animation {
class Animator;
}
namespace audio {
class Source;
}

// A toy button: pressing, holding and letting go each play a sound and trigger an animation.
class ButtonPressHoldScript final : public Component {
 public:
  enum class EnumHold { none, pressed, hold, released };

  std::vector<audio::Clip> audioToy;
  Ref<animation::Animator> animatorToy;
  float holdTriggerTime = 2;

  // Ignored while a sound of the toy is playing.
  void ButtonDown();
  void ButtonUp() { Enter(EnumHold::released, "trgUp"); }
  void UnlockTimer() { timerLock = 0; }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void Enter(EnumHold state, std::string_view trigger);
  float PlayToySound();

  Ref<audio::Source> audioSource;
  float timerHold = 0, timerLock = 0;
  EnumHold enumHold = EnumHold::none;
};

}  // namespace resonel
