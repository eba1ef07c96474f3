/*
 * Offers coloured particle bursts through one shared instance. Callers choose a public method by
 * size and occasion, and each effect ends in the private Burst. The templates, clips and audio
 * source are plain public fields that must be filled before the first effect is asked for.
 */
#pragma once

#include "core/helpers/global_enums.h"
#include "engine/audio/source.h"
#include "engine/base/color.h"
#include "engine/scene/object.h"

namespace resonel {

// Coloured bursts of particles, each with its sound. It is kept across scenes.
class SpecialEffectsHelper final : public Component {
 public:
  using ColorName = GlobalEnums::eColorNames;

  // Empty until OnCreate has claimed it.
  static inline Ref<SpecialEffectsHelper> Instance;

  // Plays the clips of all effects, and is used without a check for being set.
  Ref<audio::Source> audioSource;
  // Each has a particle system that plays when it is enabled.
  Template ColorExplosionEffectBig, ColorExplosionEffectMedium, ColorExplosionEffectSmall;
  audio::Clip audioColorExplosionBig, audioColorExplosionMedium, audioColorExplosionSmall,
      audioColorExplosionSmallTint;
  // The falling clip goes with the medium template, the other three with the small one.
  audio::Clip audioFallingOnGround, audioExplosionDum, audioExplosionTa, audioExplosionRapTap;

  void ExplosionEffectWithColorBig(Vec3 position, Color color);
  void ExplosionEffectWithColorMedium(Vec3 position, Color color);
  void ExplosionEffectWithColorMediumWrongTarget(Vec3 position, Color color);
  // This and the other methods that take a ColorName look the colour up before the burst.
  void ExplosionEffectWithColorSmall(Vec3 position, ColorName color);
  void ExplosionEffectWithColorTa(Vec3 position, ColorName color);
  void ExplosionEffectWithColorDum(Vec3 position, ColorName color);
  void ExplosionEffectWithColorRapTap(Vec3 position, ColorName color);
  void ExplosionEffectWithColorMediumGround(Vec3 position, ColorName color);
  void ExplosionEffectWithColorSmallTint(Vec3 position, ColorName color);
  void PlaySoundExplosionColorSmall();

 private:
  void OnCreate() override;

  // Logs an error and does nothing more when `effect` is empty.
  void Burst(const Template& effect, const audio::Clip& sound, Vec3 position, Color color);
};

}  // namespace resonel
