#pragma once

#include "engine/scene/component.h"

namespace resonel {

namespace render {
class MeshRenderer;
}

// Lets a gem emerge from the night and melt into it again. Once it is gone its object is switched off, so
// that nothing unseen rings the bowl or keeps the screen busy.
class GemFade final : public Component {
 public:
  Ref<render::MeshRenderer> stone;
  // Seconds.
  float emerge = 1;
  float stay = 1;
  float melt = 1;

 private:
  void OnCreate() override;
  void OnFrame() override;

  float age_ = 0;
};

}  // namespace resonel
