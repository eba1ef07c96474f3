/*
 * Describes the kinds of gem in a table and turns each row into a template that builds such a gem
 * on demand. Mesh and collision body come from the same corners, so a gem collides as it looks. A
 * collision leads to GemParticle::SpawnPieces, and that component is given the gem's particle
 * system. BuildCrystal shares the corner and mesh code, but adds no body.
 */
#include "content/play/gems.h"

#include <cmath>
#include <numbers>

#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/world/mesh.h"
#include "sessions/play/gem_fade.h"
#include "sessions/play/gem_particle.h"

namespace resonel::content {
namespace {

constexpr int kGemLayer = 1;
constexpr float kHaloPerSize = 2.6f;
constexpr Color kSpark = Color::Hex(0xFFD58A);

// Corners around the stone's axis; a single one is a point on it.
struct Ring {
  int corners;
  // In units of the stone's size, which CornersOf multiplies in: a radius of 1 at size 0.21
  // becomes 0.21.
  float radius, height;
  // Turns the ring by half a step, so that its corners sit between those of a plain ring with as
  // many.
  bool staggered = false;
};
using Cut = std::vector<Ring>;

const Cut kBrilliant = {{6, 0.58f, 0.62f, true}, {6, 1, 0.2f}, {1, 0, -0.9f}};
const Cut kDrop = {{1, 0, 1.25f}, {6, 0.82f, -0.2f}, {6, 0.56f, -0.72f, true}, {1, 0, -0.9f}};
const Cut kShard = {{1, 0, 1.2f}, {4, 0.8f, 0.25f}, {4, 0.8f, -0.25f, true}, {1, 0, -1.2f}};
const Cut kQuartz = {{1, 0, 1}, {6, 0.44f, 0.42f}, {6, 0.40f, -0.22f, true}, {1, 0, -1}};

struct Kind {
  const char* name;
  // Only a reference, so a cut has to live as long as the table.
  const Cut& cut;
  float size;
  Color color;
  int sound_level;
  int sparks;
};

const Kind kKinds[] = {
    {"SingleGem", kBrilliant, 0.21f, Color::Hex(0xC08CFF), 2, 7},
    {"BurstGem", kShard, 0.14f, Color::Hex(0x8CD6FF), 1, 4},
    {"MissGem", kShard, 0.17f, Color::Hex(0xFFA9CE), 0, 0},
    {"PairGem", kDrop, 0.21f, Color::Hex(0xFFC46B), GemParticle::kStrongLevel, 8},
};

std::vector<Vec3> CornersOf(const Cut& cut, float size) {
  std::vector<Vec3> corners;
  for (const Ring& ring : cut) {
    for (int i = 0; i < ring.corners; ++i) {
      // The flag counts as 0 or 1 in the sum: with six corners a plain ring starts at 0 degrees
      // and a staggered one at 30, both in steps of 60.
      const float angle = std::numbers::pi_v<float> * (2 * i + ring.staggered) / ring.corners;
      corners.push_back(Vec3(ring.radius * std::cos(angle), ring.height, ring.radius * std::sin(angle)) *
                        size);
    }
  }
  return corners;
}

std::shared_ptr<const render::Mesh> MeshOf(const Cut& cut, float size) {
  // The hull finds the faces by itself, so a cut needs no face list; a corner that fell inside the
  // hull would not show.
  return std::make_shared<const render::Mesh>(render::FacetedHull(CornersOf(cut, size)));
}

physics::RigidBody& AddBody(Object& gem, const Kind& kind) {
  gem.layer = kGemLayer;
  auto& body = gem.Add<physics::RigidBody>();
  body.shapes = {{CornersOf(kind.cut, kind.size)}};
  body.hits_own_layer = false;  // or the gems of a pair would knock each other off course
  body.SetMass(0.1f);           // the spawner makes it 1
  body.bounciness = 0.8f;
  // Slowing down makes up for the perspective, in which a gem would seem to rush at the bowl.
  body.drag = 0.35f;
  body.angular_drag = 0.12f;
  return body;
}

particles::ParticleSystem& AddSparks(Object& gem, const Kind& kind) {
  auto& sparks = gem.AddChild("Sparks").Add<particles::ParticleSystem>();
  // For MissGem this is 0: it still gets a particle system, but with an empty burst.
  sparks.burst_count = kind.sparks;
  sparks.start_color = Lerp(kSpark, kind.color, 0.25f);
  sparks.start_speed = 1.5f;
  sparks.start_size = 0.34f;
  sparks.start_lifetime = 2.2f;
  sparks.acceleration = {0, 0.55f, 0};
  sparks.drag = 1.9f;
  return sparks;
}

Template TemplateOf(const Kind& kind) {
  // The function keeps a reference to `kind`, so it must be given a row that outlives the
  // template, as those of kKinds do. The mesh is held by shared pointer, so all gems of one
  // template use the same one.
  return {kind.name, [&kind, mesh = MeshOf(kind.cut, kind.size)](Object& gem) {
            auto& fade = gem.Add<GemFade>();
            fade.stone = gem.Add<render::MeshRenderer>(
                mesh, render::Material{render::Gem{.halo = kHaloPerSize * kind.size}, kind.color});
            fade.emerge = 1.1f;
            fade.stay = 4.4f;
            fade.melt = 2.5f;

            auto& voice = gem.Add<GemParticle>();
            voice.SoundLevel = kind.sound_level;
            voice._particleSystem = AddSparks(gem, kind);
            AddBody(gem, kind).collided.Add(voice,
                                            [&voice](const physics::Collision&) { voice.SpawnPieces(); });
          }};
}

}  // namespace

std::vector<Template> GemTemplates() {
  std::vector<Template> templates;
  for (const Kind& kind : kKinds) templates.push_back(TemplateOf(kind));
  return templates;
}

render::MeshRenderer& BuildCrystal(Object& crystal) {
  // The quartz reaches from 1 down to -1, so its size is half its height: the crystal stands 0.8
  // tall.
  constexpr float kHalfHeight = 0.40f;
  return crystal.Add<render::MeshRenderer>(MeshOf(kQuartz, kHalfHeight),
                                           render::Material{render::Gem{.halo = 0.8f}, Color::Hex(0xD6C2FF)});
}

}  // namespace resonel::content
