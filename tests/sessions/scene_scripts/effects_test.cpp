/*
 * Puts the effect scripts into a small simulated world and reads the outcome from particles,
 * pixels, labels and the mixer's sounds. The fixture holds one ParticleSystem on an object of its
 * own; the particle tests attach their script to that object or fill the system by hand, and the
 * others build what they need. Where an effect ends at a fixed time, a Ref to its object must hold
 * just before that time and be false just after it.
 */
#include "engine/audio/mixer.h"
#include "engine/ui/box.h"
#include "engine/ui/label.h"
#include "sessions/scene_scripts/effects/custom_force.h"
#include "sessions/scene_scripts/effects/display_texture_full_screen.h"
#include "sessions/scene_scripts/effects/particle_decal_pool.h"
#include "sessions/scene_scripts/effects/particle_mask.h"
#include "sessions/scene_scripts/effects/particle_system_customize.h"
#include "sessions/scene_scripts/effects/score_scroller.h"
#include "sessions/scene_scripts/effects/speccial_power_script.h"
#include "sessions/scene_scripts/effects/speccial_power_script2.h"
#include "sessions/scene_scripts/effects/special_effects_helper.h"
#include "sessions/scene_scripts/effects/splat_on_collision.h"
#include "support/world_test.h"

namespace resonel {
namespace {

using particles::Particle;
using particles::ParticleSystem;
using testing::AllOf;
using testing::Ge;
using testing::Le;

class EffectScripts : public WorldTest {
 protected:
  static audio::Clip Sound(std::string name) {
    return {std::move(name), audio::Samples{.values = std::vector<float>(100), .rate = 1}};
  }
  const std::vector<audio::Mixer::Sound>& Sounds() { return engine.Use<audio::Mixer>().sounds(); }

  ParticleSystem& system = NewObject().Add<ParticleSystem>();
};

TEST_F(EffectScripts, ParticlesThatHitABodyLeaveDecalsOnIt) {
  Cube({2, 0, 1});
  system.sprite = Square(kWhite);
  auto& splat = NewObject().Add<SplatOnCollision>();
  splat.particleLauncher = splat.object().Add<ParticleSystem>();
  splat.particleLauncher->collides = true;
  splat.particleColorGradient = {{kPureRed, kPureGreen}};
  splat.dropletDecalPool = system.object().Add<ParticleDecalPool>();
  // The cube is 2 wide: the first particle meets its front at z = 0, the second its top at y = 1,
  // and the third passes by at x = -3, which leaves it as the one still alive.
  splat.particleLauncher->SetParticles({{.position = {2, 0, -3}, .velocity = {0, 0, 7}, .lifetime = 9},
                                        {.position = {2, 4, 1.5}, .velocity = {0, -7, 0}, .lifetime = 9},
                                        {.position = {-3, 0, -3}, .velocity = {0, 0, 7}, .lifetime = 9}});
  Wait(1);
  EXPECT_EQ(splat.particleLauncher->particles().size(), 1u);

  const std::span<const Particle> decals = system.particles();
  // The pool hands its system all 100 slots at once, and a slot not yet used has size 0.
  ASSERT_EQ(decals.size(), 100u);
  EXPECT_THAT(decals[0].position, IsWithin(0.02f, Vec3(2, 0, 0)));
  EXPECT_THAT(decals[1].position, IsWithin(0.02f, Vec3(2, 1, 1.5)));
  EXPECT_NEAR(decals[1].rotation.x, 270, 1);
  EXPECT_THAT(decals[0].size, AllOf(Ge(0.5), Le(1.5)));
  EXPECT_EQ(decals[2].size, 0);
  // Any mix of pure red and pure green has parts that add up to 1, whichever point of the gradient
  // was drawn.
  EXPECT_FLOAT_EQ(decals[0].color.r + decals[0].color.g, 1);
  EXPECT_THAT(ColorAt({2, 0}), IsColor(decals[0].color));
  EXPECT_THAT(ColorAt({2, 1.15}), IsColor(kBlack));  // the one on top is seen edge-on
}

TEST_F(EffectScripts, TheNewestDecalReplacesTheOldest) {
  auto& pool = system.object().Add<ParticleDecalPool>();
  Frames(1);
  for (int hit = 1; hit <= 101; ++hit) pool.ParticleHit({pool.object(), Vec3(hit, 0, 0), {0, 0, -1}}, {});
  ASSERT_EQ(system.particles().size(), 100u);
  // Hit 101 wraps round to slot 0, where hit 1 was, while slot 1 still holds hit 2.
  EXPECT_EQ(system.particles()[0].position.x, 101);
  EXPECT_EQ(system.particles()[1].position.x, 2);
}

TEST_F(EffectScripts, CustomForceCarriesEveryParticleAlong) {
  system.object().Add<CustomForce>().velocity = {2, -1};
  system.start_lifetime = 9;
  system.Play();
  Wait(1);
  ASSERT_EQ(system.particles().size(), 10u);
  for (const Particle& particle : system.particles())
    EXPECT_THAT(particle.position, IsWithin(0.06f, Vec3(2, -1, 0)));
}

TEST_F(EffectScripts, ParticleMaskButtonsChooseWhereParticlesShow) {
  engine.display().size = {1000, 200};
  system.sprite = Square(kPureRed);
  system.SetParticles({{.size = 4}});
  At({1, 0, 0}).Add<render::SpriteRenderer>(Square(kWhite), render::SpriteRenderer::Role::Mask);
  system.object().Add<ParticleMask>();
  const struct {
    float button_x;
    Color inside, outside;
  } cases[] = {{470, kPureRed, kBlack}, {770, kBlack, kPureRed}, {170, kPureRed, kPureRed}};
  for (const auto& [button_x, inside, outside] : cases) {
    SCOPED_TRACE(button_x);
    for (const auto phase : {PointerPhase::Down, PointerPhase::Up}) {
      Touch(phase, {button_x, 160});
      Frames(2);
    }
    // The picture has 20 pixels to a unit with x = 0 at 500, so the mask covers 510 to 530 and the
    // particle 460 to 540: 520 lies under both, 480 under the particle alone.
    EXPECT_THAT(Picture().At(520, 100), IsColor(inside));
    EXPECT_THAT(Picture().At(480, 100), IsColor(outside));
  }
}

TEST_F(EffectScripts, ParticleSystemCustomizeRaisesTheStartAlphaOverOneLifetime) {
  system.start_lifetime = 2;
  system.object().Add<Assets::Scripts::Reusable::ParticleSystemCustomize>();
  Wait(1);
  // Alpha climbs evenly to 0.3 over the lifetime of 2 s, so it is 0.15 halfway, and then it holds.
  EXPECT_THAT(system.start_color, IsColor(kClear.WithAlpha(0.15f)));
  Wait(5);
  EXPECT_THAT(system.start_color, IsColor(kClear.WithAlpha(0.3f)));
}

TEST_F(EffectScripts, EachExplosionHasItsBurstAndItsSound) {
  using Helper = SpecialEffectsHelper;
  auto& helper = NewObject().Add<Helper>();
  // A second helper must do away with its own object and leave Instance pointing at the first,
  // which the last lines check.
  const Ref<Object> duplicate = NewObject().Add<Helper>().object();
  helper.audioSource = helper.object().Add<audio::Source>();
  const auto burst = [](Object& it) { it.Add<ParticleSystem>().plays_when_enabled = true; };
  helper.ColorExplosionEffectBig = {"Big", burst};
  helper.ColorExplosionEffectMedium = {"Medium", burst};
  helper.ColorExplosionEffectSmall = {"Small", burst};

  const Vec3 place{1, 2, 3};
  // The effect is copied into the inner lambda because the parameter is gone once tinted returns;
  // helper and place outlive the table and can be held by reference.
  const auto tinted = [&](auto effect) { return [&, effect] { (helper.*effect)(place, kPureBlue); }; };
  const auto named = [&](auto effect) {
    return [&, effect] { (helper.*effect)(place, Helper::ColorName::blue); };
  };
  const struct {
    std::function<void()> explode;
    const char* burst;
    audio::Clip& sound;
  } cases[] = {
      {tinted(&Helper::ExplosionEffectWithColorBig), "Big", helper.audioColorExplosionBig},
      {tinted(&Helper::ExplosionEffectWithColorMedium), "Medium", helper.audioColorExplosionMedium},
      {tinted(&Helper::ExplosionEffectWithColorMediumWrongTarget), "Medium",
       helper.audioColorExplosionMedium},
      {named(&Helper::ExplosionEffectWithColorSmall), "Small", helper.audioColorExplosionSmall},
      {named(&Helper::ExplosionEffectWithColorTa), "Small", helper.audioExplosionTa},
      {named(&Helper::ExplosionEffectWithColorDum), "Small", helper.audioExplosionDum},
      {named(&Helper::ExplosionEffectWithColorRapTap), "Small", helper.audioExplosionRapTap},
      {named(&Helper::ExplosionEffectWithColorMediumGround), "Medium", helper.audioFallingOnGround},
      {named(&Helper::ExplosionEffectWithColorSmallTint), "Small", helper.audioColorExplosionSmallTint},
  };
  for (const auto& [explode, name, sound] : cases) {
    // This refers to the helper's own field, so the assignment is what gives the explosion its
    // clip.
    sound = Sound("Bang");
    explode();
    const Ref<Object> copy = engine.scenes().FindNamed(name);
    const Particle first = copy->Get<ParticleSystem>()->particles().front();
    EXPECT_EQ(first.position, place);
    EXPECT_EQ(first.color, kPureBlue);
    EXPECT_EQ(Sounds().back().clip, sound);
    Wait(4.9);
    EXPECT_TRUE(copy);
    Wait(0.2);
    EXPECT_FALSE(copy);
  }
  helper.PlaySoundExplosionColorSmall();
  EXPECT_EQ(Sounds().back().clip, helper.audioColorExplosionSmall);
  EXPECT_EQ(Helper::Instance, &helper);
  EXPECT_FALSE(duplicate);
}

TEST_F(EffectScripts, APickUpLeapsChimesOnItsWayUpAndIsGoneWhenItLands) {
  const Ref<SpeccialPowerScript> coin = NewObject().Add<SpeccialPowerScript>();
  coin->audioSource = NewObject().Add<audio::Source>();
  coin->audioCoinSound = {Sound("Chime")};
  Vec3 last{};
  float highest = 0;
  double chimed = 0;
  // Position and height are noted each frame, since nothing can be read once the coin is gone. The
  // chime time keeps moving until a sound is there, so it ends on the last frame before the chime.
  for (int frame = 0; coin && frame < 600; ++frame, Frames(1)) {
    last = coin->object().position();
    highest = std::max(highest, last.y);
    if (Sounds().empty()) chimed = Time::Scaled();
  }
  EXPECT_THAT(Time::Scaled(), AllOf(Ge(2), Le(3.35)));
  EXPECT_THAT(chimed, AllOf(Ge(0.48), Le(1.05)));
  EXPECT_THAT(highest, AllOf(Ge(0.75), Le(2.8)));
  EXPECT_THAT(last, IsWithin(0.85f, Vec3(1.1, 0, 0)));
  EXPECT_EQ(Sounds().size(), 1u);
}

TEST_F(EffectScripts, AStarBouncesUpAndAway) {
  const Ref<Object> star = At({3, 2, 0});
  star->Add<SpeccialPowerScript2>().ActivateStar();
  Wait(1);
  // The rise of 10 takes 2.5 s, so after one second the easing is at 1 / 2.5 = 0.4; the star is
  // gone by 2.55.
  EXPECT_THAT(star->position(), IsAt(3, 2 + 10 * Ease(Easing::InBounce, 0.4f)));
  Wait(1.55);
  EXPECT_FALSE(star);
}

TEST_F(EffectScripts, AScoreRisesEvenlyFadesLateAndGoes) {
  const Ref<Object> score = ui::Panel(NewObject(), "Score");
  ui::BoxOf(*score).SetAnchoredPosition({5, 10});
  const ui::Label& label = score->Add<ui::Label>("+1", text::Style{.color = kPureGreen});
  score->Add<ScoreScroller>();
  Wait(1.25);
  EXPECT_THAT(ui::BoxOf(*score).anchored_position(), IsWithin(0.01f, Vec2(5, 60)));
  // At 1.25 s, half its life, the score has climbed 50 units and keeps the square root of one
  // half, 0.707, of its alpha.
  EXPECT_THAT(label.color(), IsColor(kPureGreen.WithAlpha(0.707f)));
  Wait(1.2);
  EXPECT_TRUE(score);
  Wait(0.1);
  EXPECT_FALSE(score);
}

TEST_F(EffectScripts, AFullScreenTextureDarkensByItsAlphaFromItsOffset) {
  camera.SetBackground(kWhite);
  auto& cover = NewObject().Add<DisplayTextureFullScreen>();
  cover.graphic = {.texture = Square(kWhite), .offset = {0, 50}};
  Frames(1);
  cover.AlphaUp(0.75f);
  cover.AlphaDown(0.75f);
  Frames(1);
  EXPECT_THAT(Picture().At(190, 10), IsColor(Color{0.75f, 0.75f, 0.75f}));
  // The offset moves the texture 50 pixels down from the top of the 200-pixel picture, whose rows
  // count from the bottom, so row 160 is uncovered and row 10 is not.
  EXPECT_THAT(Picture().At(190, 160), IsColor(kWhite));

  // A step is applied whole, and further ones change nothing once alpha has passed the bound: 0.25
  // - 0.75 = -0.5, where the next two leave it; then -0.5 + 1.25 + 1.25 = 2, where the third
  // leaves it.
  for (int i = 0; i < 3; ++i) cover.AlphaDown(0.75f);
  EXPECT_EQ(cover.getColor().a, -0.5f);
  for (int i = 0; i < 3; ++i) cover.AlphaUp(1.25f);
  EXPECT_EQ(cover.getColor().a, 2);
}

}  // namespace
}  // namespace resonel
