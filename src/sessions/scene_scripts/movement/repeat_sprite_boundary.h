#pragma once

#include "engine/scene/component.h"

namespace resonel {

namespace render {
class SpriteRenderer;
}

// Replaces a sprite that was stretched upwards with a column of unstretched copies, one for each unit of its
// height.
class RepeatSpriteBoundary final : public Component {
 private:
  void OnCreate() override;

  Ref<render::SpriteRenderer> sprite;
};

}  // namespace resonel
