#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace resonel::ui {

// Sends a band of light across the visuals of its object, again and again, to draw the eye.
class Shimmer final : public Component {
 public:
  render::Shine look;
  float sweep_seconds = 0.9f;
  float rest_seconds = 0.9f;

  // Starts from the beginning, also when it is playing already.
  void Play();
  void Stop();
  bool playing() const { return playing_; }

 private:
  void OnFrame() override;

  void Show(std::optional<render::Shine> shine);

  float elapsed_ = 0;
  bool playing_ = false;
};

}  // namespace resonel::ui
