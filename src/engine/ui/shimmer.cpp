/*
 * Runs a clock over one sweep and one rest, and hands the resulting shine to the visuals.
 */
#include "engine/ui/shimmer.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/visual.h"

namespace resonel::ui {

void Shimmer::Play() {
  playing_ = true;
  elapsed_ = 0;
}

void Shimmer::Stop() {
  playing_ = false;
  Show(std::nullopt);
}

void Shimmer::OnFrame() {
  if (!playing_) return;
  elapsed_ = std::fmod(elapsed_ + Time::Step(), sweep_seconds + rest_seconds);
  render::Shine shine = look;
  shine.progress = elapsed_ / sweep_seconds;
  // With 0.9 s each, 0.45 s gives progress 0.5; from 0.9 s the shine is off until the clock wraps.
  Show(shine.progress < 1 ? std::optional(shine) : std::nullopt);
}

void Shimmer::Show(std::optional<render::Shine> shine) {
  for (Visual* visual : object().GetAll<Visual>()) visual->SetShine(shine);
}

}  // namespace resonel::ui
