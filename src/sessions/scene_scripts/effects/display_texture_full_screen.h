#pragma once

#include "devtools/anchored_texture.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace resonel {

// Stretches a texture over the screen, tinted with a black whose alpha can be stepped up and down.
class DisplayTextureFullScreen final : public Component {
 public:
  AnchoredTexture graphic;

  // Each may overstep its end, 1 or 0, once.
  void AlphaUp(float change);
  void AlphaDown(float change);
  Color getColor() const { return GUIColor; }

 private:
  void OnFirstFrame() override { GUIColor = kBlack; }
  void OnGui() override;

  Color GUIColor = kClear;
};

}  // namespace resonel
