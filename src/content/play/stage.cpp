#include "content/play/stage.h"

#include <random>

#include "content/play/bowl.h"
#include "content/play/gems.h"
#include "content/sound/mix.h"
#include "content/sound/sound_bank.h"
#include "content/theme.h"
#include "engine/audio/source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/world/sky.h"

namespace resonel::content {
namespace {

// The spawner aims at a point between its target and half-way to the z axis. With the lip level with that
// axis and well to its side, this spreads the hits along the far lip. The spawner also takes a lower z for
// further back, so the camera looks against z.
constexpr float kSpread = 1.15f;
constexpr Vec3 kTarget{2 * kSpread, 0, -kLipRadius};
constexpr Vec3 kBowl{1.5f * kSpread, -kLipHeight - 0.02f, 0};

constexpr float kFieldOfView = 42;
constexpr float kCameraDistance = 7.9f;
constexpr float kCameraPitch = 26;
constexpr float kNarrowestPicture = 0.44f;  // width over height

render::Camera& AddCamera(Object& root) {
  Object& object = root.AddChild("Main Camera");
  object.tag = render::Camera::kMainTag;
  object.SetRotation(Quat(glm::radians(Vec3(kCameraPitch, 180, 0))));
  auto& camera = object.Add<render::Camera>();
  camera.SetFieldOfView(kFieldOfView);
  return camera;
}

StageView& AddView(Object& camera) {
  auto& view = camera.Add<StageView>();
  view.subject = kBowl;
  view.distance = kCameraDistance;
  view.narrowest = kNarrowestPicture;
  view.raised_height = 0.52f;
  view.settled_height = 0.45f;
  view.raise_seconds = 0.6f;
  view.settle_seconds = 4.5f;
  view.PlaceCamera();
  return view;
}

void AddSky(Object& camera) {
  auto& sky = camera.Add<render::Sky>();
  sky.top = theme::kNight;
  sky.bottom = Color::Hex(0x1C1236);
  sky.glow = Color::Hex(0x301A36);
  sky.glow_centre = {0, 0.02f};
  sky.glow_radii = {0.36f, 0.34f};

  sky.light_above = Color::Hex(0x665558);
  sky.light_below = Color::Hex(0x33231F);
  sky.lamps = {{
      {.direction = {-0.72f, 0.52f, -0.46f}, .color = Color::Hex(0xFFF0D8), .strength = 10, .radius = 0.26f},
      {.direction = {0.62f, -0.76f, 0.12f}, .color = Color::Hex(0xFFC890), .strength = 1.5f, .radius = 0.30f},
      {.direction = {-0.62f, -0.60f, -0.50f},
       .color = Color::Hex(0xFFE2BC),
       .strength = 3.6f,
       .radius = 0.30f},
      {.direction = {0.85f, 0.15f, 0.45f}, .color = Color::Hex(0xD8CCFF), .strength = 2.4f, .radius = 0.32f},
  }};
}

void AddStars(Object& camera) {
  constexpr int kCount = 210;
  constexpr float kDistance = 80;
  constexpr Vec2 kHalfField{30, 31};  // fills a square screen
  // Behind the count-down and the title a bright star would read as punctuation. In shares of the field.
  constexpr Rect kClock{0.42f, 0.87f, 0.16f, 0.13f}, kTitle{0.28f, 0.78f, 0.44f, 0.13f};

  std::minstd_rand dice;
  const auto roll = [&] { return static_cast<float>(dice()) / dice.max(); };
  std::vector<particles::Particle> stars;
  for (int i = 0; i < kCount; ++i) {
    const Vec2 place{roll(), std::sqrt(roll())};  // thinning out downwards
    const bool hushed = kClock.Contains(place) || kTitle.Contains(place);
    const float magnitude = hushed ? 0 : std::pow(roll(), 4.f);
    stars.push_back({.position = camera.LocalMatrix() * Vec4((place * 2.f - 1.f) * kHalfField, kDistance, 1),
                     .size = Lerp(0.55f, 1.1f, magnitude),
                     .color = Lerp(theme::kLavender, theme::kBrassLight, roll())
                                  .WithAlpha(hushed ? 0.1f : Lerp(0.2f, 0.6f, magnitude) * place.y)});
  }
  camera.AddChild("Stars").Add<particles::ParticleSystem>().SetParticles(std::move(stars));
}

Spawner& AddSpawner(Object& root) {
  Object& target = root.AddChild("Target");
  target.SetPosition(kTarget);

  Object& object = root.AddChild("Spawner");
  object.SetRotation(Quat(glm::radians(Vec3(50, 20, 30))));  // which the gems start with
  object.Add<audio::Source>().output = kWhooshGroup;
  auto& spawner = object.Add<Spawner>();
  spawner.audioLaunch = Whooshes();
  spawner.gemArray = GemTemplates();
  spawner.Player = target;
  spawner.spawnPosition = {kBowl.x, 1.6f, -13};
  spawner.spawnRadius = 2.2f;
  spawner.timeToSpawnMax = 4.6f;
  spawner.timeToSpawnMin = 2.0f;
  // Against the gems' drag, these give flights of about 4.4 and 2.7 seconds.
  spawner.spawnIntensityMin = 0.44f;
  spawner.spawnIntensityMax = 0.56f;
  return spawner;
}

}  // namespace

Stage BuildStage(Object& root) {
  render::Camera& camera = AddCamera(root);
  StageView& view = AddView(camera.object());
  AddSky(camera.object());
  AddStars(camera.object());

  Object& bowl = root.AddChild("Bowl");
  bowl.SetPosition(kBowl);
  Object& crystal = bowl.AddChild("Crystal");
  crystal.SetPosition({0, 1.34f, 0});
  crystal.SetRotation(Quat(glm::radians(Vec3(0, 12, 0))));

  return {camera, view, BuildBowl(bowl), BuildCrystal(crystal), AddSpawner(root)};
}

}  // namespace resonel::content
