#include "content/play/bowl.h"

#include <cmath>
#include <numbers>

#include "content/play/hammered_relief.h"
#include "engine/render/world/mesh.h"
#include "engine/render/world/mesh_renderer.h"

namespace resonel::content {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

constexpr Color kBrass = Color::Hex(0xF0CE8C);

// The belly is a quarter of a superellipse, from the foot up to where the bowl is widest.
constexpr float kWidestAt = 0.16f;
constexpr float kBellyDepth = 0.72f;
constexpr float kBellyFullness = 2.35f;
constexpr float kWall = 0.04f;
constexpr int kBellySteps = 9;
// From the outside, over the top, to the inside.
constexpr Vec2 kLip[] = {{0.994f, 0.26f},  {0.984f, 0.345f}, {0.989f, 0.385f}, {0.987f, 0.410f},
                         {0.972f, 0.426f}, {0.940f, 0.426f}, {0.922f, 0.410f}, {0.922f, 0.385f},
                         {0.940f, 0.330f}, {0.953f, 0.25f}};
constexpr int kSegments = 60;

constexpr int kStaves = 16;
constexpr float kStaveRounding = 0.03f;
// The middle of the wall, from the lip down to the foot.
constexpr Vec2 kStaveLine[] = {{kLipRadius, kLipHeight}, {0.95f, -0.08f}, {0.62f, -0.44f}, {0, -0.54f}};

constexpr float kMass = 16;
// Held above its rim, the bowl tips a little as it swings.
constexpr physics::SpringJoint kSpring{.anchor = {0, 0.55f, 0}, .frequency = 0.55f, .damping_ratio = 0.25f};

Vec2 OnBelly(int step, float inset) {
  if (step == 0) return {0, kWidestAt - kBellyDepth + inset};
  const float angle = kPi / 2 * step / kBellySteps;
  const Vec2 round = glm::pow(glm::abs(Vec2(std::sin(angle), std::cos(angle))), Vec2(2 / kBellyFullness));
  return {(1 - inset) * round.x, kWidestAt - (kBellyDepth - inset) * round.y};
}

std::vector<Vec2> Profile() {
  std::vector<Vec2> profile;
  for (int step = 0; step <= kBellySteps; ++step) profile.push_back(OnBelly(step, 0));
  profile.insert(profile.end(), std::begin(kLip), std::end(kLip));
  for (int step = kBellySteps; step >= 0; --step) profile.push_back(OnBelly(step, kWall));
  return profile;
}

// A hollow body has to be put together from convex pieces, as a barrel is.
std::vector<physics::Shape> Staves() {
  const auto turned = [](Vec2 point, int stave) {
    const float angle = 2 * kPi * stave / kStaves;
    return Vec3(point.x * std::cos(angle), point.y, point.x * std::sin(angle));
  };
  std::vector<physics::Shape> staves;
  for (size_t band = 1; band < std::size(kStaveLine); ++band) {
    const Vec2 upper = kStaveLine[band - 1], lower = kStaveLine[band];
    for (int stave = 0; stave < kStaves; ++stave) {
      staves.push_back(
          {{turned(upper, stave), turned(upper, stave + 1), turned(lower, stave), turned(lower, stave + 1)},
           kStaveRounding});
    }
  }
  return staves;
}

}  // namespace

physics::RigidBody& BuildBowl(Object& bowl) {
  static const auto mesh = std::make_shared<const render::Mesh>(render::Lathe(Profile(), kSegments));
  static const render::Metal hammered{
      .relief = HammeredRelief(Profile()),
      .hollow = {.centre = kWidestAt + 0.14f, .rim = kLipHeight, .rim_radius = kLipRadius}};
  bowl.Add<render::MeshRenderer>(mesh, render::Material{hammered, kBrass});

  auto& body = bowl.Add<physics::RigidBody>();
  body.shapes = Staves();
  body.joint = kSpring;
  body.bounciness = 1;  // which leaves it to the gems
  body.SetMass(kMass);
  return body;
}

}  // namespace resonel::content
