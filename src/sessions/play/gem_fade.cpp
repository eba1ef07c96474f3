/*
 * Derives the stone's alpha from its age.
 */
#include "sessions/play/gem_fade.h"

#include "engine/render/world/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace resonel {

void GemFade::OnCreate() { stone->SetAlpha(0); }

void GemFade::OnFrame() {
  age_ += Time::Step();
  const float end = emerge + stay + melt;
  // With one second for each phase, alpha is 0.5 at 0.5 s, 1 from 1 to 2 s, and 0.5 at 2.5 s.
  stone->SetAlpha(glm::smoothstep(0.f, emerge, age_) - glm::smoothstep(end - melt, end, age_));
  if (age_ >= end) object().SetActive(false);
}

}  // namespace resonel
