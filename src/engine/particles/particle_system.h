#pragma once

#include <span>
#include <vector>

#include "engine/async/event.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/physics/collision.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace resonel::particles {

// It lives in world space, so it stays behind when its system moves on.
struct Particle {
  Vec3 position{};
  Vec3 velocity{};
  Vec3 rotation{};  // degrees about x, y and z; only a sprite shows it
  float size = 1;   // across, in world units
  Color color = kWhite;
  float age = 0;
  float lifetime = 0;  // seconds; with 0 it stays as it is for ever

  bool operator==(const Particle&) const = default;
  // Its alpha rises quickly after birth and falls slowly towards the end.
  Color ShownColor() const;
};

// Where particles show, given the sprites that are masks.
enum class MaskInteraction { None, VisibleInside, VisibleOutside };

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
  bool plays_when_enabled = false;
  // What each particle looks like. Without one it is a point of light.
  render::Sprite sprite;

  // Whether a particle ends where it meets a rigid body.
  bool collides = false;
  // Once in a frame for each object that was met.
  Event<Object&> collided;
  // Those of this frame. Their normals point away from `other`.
  std::vector<physics::Collision> CollisionsWith(const Object& other) const;

  MaskInteraction mask_interaction() const { return mask_interaction_; }
  void SetMaskInteraction(MaskInteraction interaction);

  // One burst from the object's position, and one from every system below it.
  void Play();

  std::span<const Particle> particles() const { return particles_; }
  void SetParticles(std::vector<Particle> particles);

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  void Burst();
  void Move(Particle& particle, float step);
  void ReportCollisions() const;

  std::vector<Particle> particles_;
  std::vector<physics::Collision> collisions_;
  MaskInteraction mask_interaction_ = MaskInteraction::None;
};

}  // namespace resonel::particles
