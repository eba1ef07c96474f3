#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace resonel {

// The cover over the whole screen; one per scene, on its main camera. A scene starts covered and fades in.
class Fading final : public Component {
 public:
  static constexpr int kIn = -1;  // towards clear
  static constexpr int kOut = 1;  // towards covered

  render::Sprite fadeTexture;  // opaque, so that nothing is drawn under a full cover
  float fadeSpeed = 3;         // alpha per second
  bool setFadeNormal = false;  // a fade is running

  // Goes on from the present cover, and returns the seconds that a whole fade takes.
  float StartFade(int direction);
  // The same at a pace of its own, which holds for this one fade.
  void StartFade(int direction, float seconds);

  // From 0, clear, to 1, covered.
  float cover() const { return alpha; }

 private:
  static constexpr int drawDepth = -1000;

  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnGui() override;

  void Advance();

  float alpha = 1;
  int fadeDirection = kIn;
  float seconds_ = 0;  // that the running fade takes from end to end
};

}  // namespace resonel
