/*
 * Blends the system's start colour in each frame from psColor to the same colour at alpha 0.3, by
 * the share of one start lifetime that scaled time has covered.
 */
#include "sessions/scene_scripts/effects/particle_system_customize.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace resonel::inline Assets::inline Scripts::inline Reusable {
namespace {

constexpr float kFinalAlpha = 0.3f;

}  // namespace

void ParticleSystemCustomize::OnFirstFrame() { ps = object().Get<particles::ParticleSystem>(); }

void ParticleSystemCustomize::OnFrame() {
  if (!ps) return;
  // The comparison also keeps a lifetime of zero out of the division.
  const float share = Time::Scaled() < ps->start_lifetime ? Time::Scaled() / ps->start_lifetime : 1;
  ps->start_color = Lerp(psColor, psColor.WithAlpha(kFinalAlpha), share);
}

}  // namespace resonel::inline Assets::inline Scripts::inline Reusable
