#pragma once

#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace resonel::particles {

// A point of light. It lives in world space, so it stays behind when its system moves on.
struct Particle {
  Vec3 position{};
  Vec3 velocity{};
  float size = 1;  // across, in world units
  Color color = kWhite;
  float age = 0;
  float lifetime = 0;  // seconds; with 0 it stays as it is for ever

  // Rises quickly after birth and falls slowly towards the end.
  float Brightness() const;
};

// Throws out bursts of particles in all directions.
class ParticleSystem : public Component {
 public:
  int burst_count = 10;
  // Each particle gets between half of these and the whole.
  float start_speed = 1;
  float start_size = 0.1f;
  float start_lifetime = 1;
  Color start_color = kWhite;
  Vec3 acceleration{};
  float drag = 0;  // per second

  // One burst from the object's position, and one from every system below it.
  void Play();

  std::span<const Particle> particles() const { return particles_; }
  void SetParticles(std::vector<Particle> particles);

 protected:
  void OnFrame() override;

 private:
  void Burst();

  std::vector<Particle> particles_;
};

}  // namespace resonel::particles
