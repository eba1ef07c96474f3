/*
 * Spawns short-lived particle bursts with a sound. Each effect method only picks a template and a
 * clip, turns a colour name into a colour where it was given one, and passes them to Burst. Burst
 * copies the template, places and colours the copy, schedules its destruction and plays the clip.
 */
#include "sessions/scene_scripts/effects/special_effects_helper.h"

#include "core/helpers/global_methodes.h"
#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/engine.h"

namespace resonel {
namespace {

using GlobalMethodes::GetColorFromEnumColorName;

// Counted in start lifetimes of the burst's system: a lifetime of 0.8 s keeps the object for 4 s.
constexpr float kLifetimesKept = 5;

}  // namespace

void SpecialEffectsHelper::OnCreate() { ClaimInstance(Instance, *this); }

void SpecialEffectsHelper::ExplosionEffectWithColorBig(Vec3 position, Color color) {
  Burst(ColorExplosionEffectBig, audioColorExplosionBig, position, color);
}

void SpecialEffectsHelper::ExplosionEffectWithColorMedium(Vec3 position, Color color) {
  Burst(ColorExplosionEffectMedium, audioColorExplosionMedium, position, color);
}

void SpecialEffectsHelper::ExplosionEffectWithColorMediumWrongTarget(Vec3 position, Color color) {
  // Same template and clip as ExplosionEffectWithColorMedium, so a change to those fields shows in
  // both.
  Burst(ColorExplosionEffectMedium, audioColorExplosionMedium, position, color);
}

void SpecialEffectsHelper::ExplosionEffectWithColorSmall(Vec3 position, ColorName color) {
  Burst(ColorExplosionEffectSmall, audioColorExplosionSmall, position, GetColorFromEnumColorName(color));
}

void SpecialEffectsHelper::ExplosionEffectWithColorTa(Vec3 position, ColorName color) {
  // The small template also serves the Dum, RapTap and SmallTint effects; only the clip tells them
  // apart.
  Burst(ColorExplosionEffectSmall, audioExplosionTa, position, GetColorFromEnumColorName(color));
}

void SpecialEffectsHelper::ExplosionEffectWithColorDum(Vec3 position, ColorName color) {
  Burst(ColorExplosionEffectSmall, audioExplosionDum, position, GetColorFromEnumColorName(color));
}

void SpecialEffectsHelper::ExplosionEffectWithColorRapTap(Vec3 position, ColorName color) {
  Burst(ColorExplosionEffectSmall, audioExplosionRapTap, position, GetColorFromEnumColorName(color));
}

void SpecialEffectsHelper::ExplosionEffectWithColorMediumGround(Vec3 position, ColorName color) {
  Burst(ColorExplosionEffectMedium, audioFallingOnGround, position, GetColorFromEnumColorName(color));
}

void SpecialEffectsHelper::ExplosionEffectWithColorSmallTint(Vec3 position, ColorName color) {
  Burst(ColorExplosionEffectSmall, audioColorExplosionSmallTint, position, GetColorFromEnumColorName(color));
}

void SpecialEffectsHelper::PlaySoundExplosionColorSmall() {
  // Plays the small burst's clip alone, without particles.
  audioSource->PlayOneShot(audioColorExplosionSmall);
}

void SpecialEffectsHelper::Burst(const Template& effect, const audio::Clip& sound, Vec3 position,
                                 Color color) {
  // Without a template the whole effect is dropped, its sound included.
  if (!effect) return Log::Error("SpecialEffectsHelper/Burst no template");
  // Filled in by the callback below. It stays 0 when the copy has no particle system, and the copy
  // is then destroyed after a delay of 0.
  float lifetime = 0;
  Object& burst = Engine::Current().scenes().Instantiate(effect, nullptr, [&](Object& copy) {
    copy.SetPosition(position);
    copy.SetRotation(kNoRotation);
    // The colour is set on the copy during its setup, since the system plays when it is enabled
    // and a particle takes its start colour when it is emitted.
    if (auto* system = copy.Get<particles::ParticleSystem>()) {
      system->start_color = color;
      lifetime = system->start_lifetime;
    }
  });
  burst.DestroyAfter(kLifetimesKept * lifetime);
  // The sound comes from the helper's own source, not from the burst, so the burst's destruction
  // does not cut it off.
  audioSource->PlayOneShot(sound);
}

}  // namespace resonel
