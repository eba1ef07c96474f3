/*
 * Throws out particles, moves them frame by frame and reports what they hit. Burst adds them, on
 * Play or on enabling; OnFrame then ages and moves those that have a lifetime, drops the spent
 * ones and raises `collided`. The collisions gathered on the way stay readable until the next
 * frame clears them.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/queries.h"
#include "engine/scene/engine.h"

namespace resonel::particles {
namespace {

constexpr float kRiseShare = 0.08f;  // of a particle's life

float HalfToWhole(float value) { return Random::Float(value / 2, value); }

Vec3 RandomDirection() {
  const Vec3 point = Random::InUnitSphere();
  // A zero vector has no direction, and normalizing it would give NaN.
  return point == Vec3(0) ? Vec3(0, 1, 0) : glm::normalize(point);
}

}  // namespace

Color Particle::ShownColor() const {
  if (lifetime <= 0) return color;
  const float spent = age / lifetime;
  // One factor rests while the other moves: alpha is half at 0.04 of the life, full at 0.08, half
  // again at 0.54 and zero at 1.
  return color.WithAlpha(color.a *
                         (glm::smoothstep(0.f, kRiseShare, spent) - glm::smoothstep(kRiseShare, 1.f, spent)));
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : object().GetAllBelow<ParticleSystem>()) system->Burst();
}

void ParticleSystem::SetParticles(std::vector<Particle> particles) {
  if (particles == particles_) return;
  particles_ = std::move(particles);
  Engine::Current().RequestRedraw();
}

std::vector<physics::Collision> ParticleSystem::CollisionsWith(const Object& other) const {
  std::vector<physics::Collision> matches;
  for (const physics::Collision& collision : collisions_) {
    if (&collision.other == &other) matches.push_back(collision);
  }
  return matches;
}

void ParticleSystem::SetMaskInteraction(MaskInteraction interaction) {
  if (std::exchange(mask_interaction_, interaction) != interaction) Engine::Current().RequestRedraw();
}

void ParticleSystem::OnEnable() {
  if (plays_when_enabled) Burst();
}

void ParticleSystem::OnFrame() {
  collisions_.clear();
  bool changed = false;
  for (Particle& particle : particles_) {
    if (particle.lifetime <= 0) continue;
    Move(particle, Time::Step());
    changed = true;
  }
  if (!changed) return;
  std::erase_if(particles_, [](const Particle& it) { return it.lifetime > 0 && it.age >= it.lifetime; });
  Engine::Current().RequestRedraw();
  // Listeners run after the loop, so one that calls Play or SetParticles cannot upset it.
  ReportCollisions();
}

void ParticleSystem::Move(Particle& particle, float step) {
  const Vec3 from = particle.position;
  particle.age += step;
  // The exponential makes the slowing by drag independent of the frame rate: two half steps take
  // away as much as one whole step.
  particle.velocity = particle.velocity * std::exp(-drag * step) + acceleration * step;
  particle.position += particle.velocity * step;
  if (!collides) return;
  if (const auto collision = physics::FirstBodyOnTheWay(from, particle.position)) {
    collisions_.push_back(*collision);
    // Makes OnFrame drop the particle in this very frame, once its loop is over; erasing it here
    // would upset that loop.
    particle.age = particle.lifetime;
  }
}

void ParticleSystem::ReportCollisions() const {
  std::vector<Object*> met;
  for (const physics::Collision& collision : collisions_) {
    if (std::ranges::count(met, &collision.other) == 0) met.push_back(&collision.other);
  }
  for (Object* other : met) collided.Raise(*other);
}

void ParticleSystem::Burst() {
  const Vec3 origin = object().WorldPosition();
  for (int i = 0; i < burst_count; ++i) {
    const Vec3 direction = RandomDirection();
    particles_.push_back({.position = origin,
                          .velocity = direction * HalfToWhole(start_speed),
                          .size = HalfToWhole(start_size),
                          .color = start_color,
                          .lifetime = HalfToWhole(start_lifetime)});
  }
}

}  // namespace resonel::particles
