/*
 * Runs small visual components on a test canvas and checks them after measured waits: a fading
 * text, an animator-driven slide, an animator that keeps its state, pictures played in sequence
 * and an inverted mask. Most checks read component state at chosen moments; the mask test reads
 * pixels from a captured picture. The two animator tests share one hand-built animator whose
 * position shows how long it has been moving.
 */
#include "engine/render/world/sprite_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "screens/widgets/animated_gifsimulator.h"
#include "screens/widgets/cutout_mask_ui.h"
#include "screens/widgets/device_move_script.h"
#include "screens/widgets/preserve_animator_on_disable.h"
#include "screens/widgets/screen_slide.h"
#include "screens/widgets/text_fade_animation.h"
#include "support/canvas_test.h"
#include "support/picture_test.h"

namespace resonel {
namespace {

using animation::Animator;

class EffectWidgets : public CanvasTest {
 protected:
  // Slides to the right at one unit a second, between "trgMoveX" and "trgStop".
  Animator& AddSlidingDevice() {
    Animator& animator = NewObject().Add<Animator>();
    animator.AddParameter("trgMoveX", Animator::Trigger{});
    animator.AddParameter("trgStop", Animator::Trigger{});
    animator.AddParameter("level", 0);
    // The position is set from the time spent in the state, not added to, so x equals the seconds
    // in "move".
    const auto slide = [](Object& object, float seconds) { object.SetPosition({seconds, 0, 0}); };
    animator.AddLayer({{"rest", nullptr, {{"move", "trgMoveX"}}}, {"move", slide, {{"rest", "trgStop"}}}});
    // The second layer has no way back from "high", so finding it in "low" again means the
    // animator was reset.
    const auto raised = [](const Animator& it) { return std::get<int>(it.Get("level")) > 0; };
    animator.AddLayer({{"low", nullptr, {{.to = "high", .condition = raised}}}, {"high"}});
    return animator;
  }
};

TEST_F(EffectWidgets, ATextFadesInToItsOwnAlphaEachTimeItIsShown) {
  Object& slide = ui::Panel(canvas, "Slide").Add<ScreenSlide>().object();
  ui::Label& label = slide.Add<ui::Label>("Breathe");
  label.SetAlpha(0.8f);
  slide.Add<TextFadeAnimation>();
  Wait(1.5);
  EXPECT_GT(label.alpha(), 0);

  // Hiding and showing again must restart the fade from zero. The text stays invisible for at
  // least 0.9 s and has reached its own 0.8, not full opacity, by 2 s.
  slide.SetActive(false);
  slide.SetActive(true);
  Wait(0.9);
  EXPECT_EQ(label.alpha(), 0);
  Wait(1.1);
  EXPECT_EQ(label.alpha(), 0.8f);
}

TEST_F(EffectWidgets, TheDeviceMovesFromTheStartUntilStopped) {
  Animator& animator = AddSlidingDevice();
  DeviceMoveScript& device = animator.object().Add<DeviceMoveScript>();
  device.animator = animator;
  device.StartActive = true;
  Wait(2);
  // After two seconds of sliding x is about 2; the second wait would take it to 4 if Stop had no
  // effect.
  device.Stop();
  Wait(2);
  EXPECT_NEAR(animator.object().position().x, 2, 0.02);
}

TEST_F(EffectWidgets, AnAnimatorStartsOverUnlessItWasPreserved) {
  for (const bool preserved : {false, true}) {
    Animator& animator = AddSlidingDevice();
    auto& keeper = animator.object().Add<PreserveAnimatorOnDisable>();
    animator.SetTrigger("trgMoveX");
    animator.Set("level", 3);
    Frames(1);
    // No frame runs before the object is switched off, so this trigger is still pending. A
    // preserved animator must come back in "move", which means the pending trigger is not carried
    // over.
    animator.SetTrigger("trgStop");

    // Has to come before the object is deactivated, as that is what resets the animator.
    if (preserved) keeper.OnAnimDisable();
    animator.object().SetActive(false);
    animator.object().SetActive(true);
    Frames(1);
    EXPECT_EQ(animator.CurrentState(0), preserved ? "move" : "rest");
    EXPECT_EQ(animator.CurrentState(1), preserved ? "high" : "low");
    EXPECT_EQ(std::get<int>(animator.Get("level")), preserved ? 3 : 0);
  }
}

TEST_F(EffectWidgets, PicturesFollowTheClockAndAButtonsStopWithTheMusic) {
  std::vector<render::Sprite> frames(4);
  for (render::Sprite& frame : frames) frame = render::Sprite::Solid(kWhite);
  auto& sprite = NewObject().Add<render::SpriteRenderer>();
  sprite.object().Add<AnimatedGifsimulator>().frames = frames;
  Object& button = ui::Panel(canvas, "Button");
  const ui::Image& icon = ui::Panel(button, "Icon").Add<ui::Image>();
  AnimatedGifsimulator& gif = button.Add<AnimatedGifsimulator>();
  gif.isButton = true;
  // Shifts the later checks to the middle of a picture's half second. They fall at 0.75, 1.25,
  // 1.75 and 2.25 s, which gives pictures 1, 2, 3 and, wrapping around four, 0. The button's
  // component runs without pictures meanwhile.
  Wait(0.25);
  gif.frames = frames;

  const struct {
    bool paused;
    int on_sprite, on_button;
  } half_seconds[] = {{false, 1, 1}, {true, 2, 1}, {true, 3, 1}, {false, 0, 0}};
  // While the music is paused the button holds picture 1. On resuming it jumps straight to 0 with
  // the sprite instead of going on to 2, so the picture comes from the clock and not from a count
  // of its own.
  for (const auto& [paused, on_sprite, on_button] : half_seconds) {
    NotificationCenter::DefaultCenter().PostNotification(nullptr, "MusicPaused", paused);
    Wait(0.5);
    EXPECT_EQ(sprite.sprite(), frames[on_sprite]);
    EXPECT_EQ(icon.sprite(), frames[on_button]);
  }
}

TEST_F(EffectWidgets, ACutOutShowsOnlyOutsideItsMask) {
  Object& hole = At(canvas, {100, 100, 50, 50});
  hole.Add<ui::Image>();
  hole.Add<ui::Mask>().shows_shape = false;
  // Placed relative to the hole, this covers 50 to 200 on both axes, while the hole covers 100 to
  // 150. Point 75 is therefore painted and point 125 left dark; an ordinary mask would do the
  // opposite.
  At(hole, {-50, -50, 150, 150}).Add<CutoutMaskUI2>();
  Frames(1);

  const render::Bitmap picture = render::Renderer::Current().Capture();
  EXPECT_THAT(picture.At(75, 75), IsColor(kWhite));
  EXPECT_THAT(picture.At(125, 125), IsColor(kBlack));
}

}  // namespace
}  // namespace resonel
