#include "engine/particles/particle_system.h"

#include <cmath>

#include "engine/scene/engine.h"

namespace resonel::particles {
namespace {

constexpr float kRiseShare = 0.08f;  // of a particle's life

float HalfToWhole(float value) { return Random::Float(value / 2, value); }

Vec3 RandomDirection() {
  const Vec3 point = Random::InUnitSphere();
  return point == Vec3(0) ? Vec3(0, 1, 0) : glm::normalize(point);
}

}  // namespace

float Particle::Brightness() const {
  if (lifetime <= 0) return 1;
  const float spent = age / lifetime;
  return glm::smoothstep(0.f, kRiseShare, spent) * (1 - glm::smoothstep(kRiseShare, 1.f, spent));
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : object().GetAllBelow<ParticleSystem>()) system->Burst();
}

void ParticleSystem::SetParticles(std::vector<Particle> particles) {
  if (particles.empty() && particles_.empty()) return;
  particles_ = std::move(particles);
  Engine::Current().RequestRedraw();
}

void ParticleSystem::OnFrame() {
  const float step = Time::Step();
  bool changed = false;
  for (Particle& particle : particles_) {
    if (particle.lifetime <= 0) continue;
    particle.age += step;
    particle.velocity = particle.velocity * std::exp(-drag * step) + acceleration * step;
    particle.position += particle.velocity * step;
    changed = true;
  }
  if (!changed) return;
  std::erase_if(particles_, [](const Particle& it) { return it.lifetime > 0 && it.age >= it.lifetime; });
  Engine::Current().RequestRedraw();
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
