#pragma once

#include <vector>

#include "devtools/anchored_texture.h"
#include "engine/scene/component.h"

namespace resonel {

// A texture record that shows one of a list of textures.
class SwitchGUI final : public Component, public AnchoredTexture {
 public:
  std::vector<render::Sprite> switchableTextures;
  int currentTexture = 0;

  // An index outside the list changes nothing.
  void ChangeTexture(int switchTo) {
    if (switchTo < 0 || switchTo >= std::ssize(switchableTextures)) return;
    currentTexture = switchTo;
    texture = switchableTextures[switchTo];
  }
  void Up() { ChangeTexture(currentTexture + 1); }
  void Down() { ChangeTexture(currentTexture - 1); }
  // Goes round.
  void NextTexture() {
    ChangeTexture(currentTexture + 1 < std::ssize(switchableTextures) ? currentTexture + 1 : 0);
  }

 private:
  void OnFirstFrame() override { ChangeTexture(currentTexture); }
};

}  // namespace resonel
