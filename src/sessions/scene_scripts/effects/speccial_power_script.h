#pragma once

#include <vector>

#include "engine/audio/source.h"
#include "engine/scene/component.h"

namespace resonel {

// A pick-up that leaps to a place near the origin, chimes on the way, and is gone when it lands.
class SpeccialPowerScript final : public Component {
 public:
  std::vector<audio::Clip> audioCoinSound;
  Ref<audio::Source> audioSource;

 private:
  void OnFirstFrame() override;

  void Chime();
};

}  // namespace resonel
