/*
 * Fades a small canvas and reads the alphas of its three parts back after a measured wait. The
 * parts are an image with a sprite, an image without one, and a label beneath the latter, so the
 * options for UI and plain images can be told apart.
 */
#include "core/blocks/ui_animations.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/canvas_test.h"

namespace resonel {
namespace {

class FadeWithChildren : public CanvasTest {
 protected:
  Vec3 Alphas() const { return {picture.alpha(), plain.alpha(), label.alpha()}; }

  ui::Image& picture = ui::Panel(canvas, "Picture").Add<ui::Image>(render::Sprite::Solid(kWhite));
  ui::Image& plain = ui::Panel(canvas, "Plain").Add<ui::Image>();
  ui::Label& label = ui::Panel(plain.object(), "Label").Add<ui::Label>();
};

TEST_F(FadeWithChildren, TakesOnlyWhatItIsAskedTo) {
  const struct {
    bool include_ui, skip_plain;
    Vec3 alphas;
  } cases[] = {{false, false, {1, 1, 1}}, {true, true, {0, 1, 0}}, {true, false, {0, 0, 0}}};
  // The alphas carry over from case to case. With no object given, the target is found by its
  // name.
  for (const auto& [include_ui, skip_plain, alphas] : cases) {
    UIAnimations::FadeGOWithChildren(nullptr, 0, 0.2f, 0, include_ui, skip_plain, "Canvas");
    Wait(0.3);
    EXPECT_EQ(Alphas(), alphas);
  }
}

TEST_F(FadeWithChildren, ADelayedFadeStartsFromWhereAnEarlierOneLeftOff) {
  UIAnimations::FadeGOWithChildren(&canvas, 0, 0, 0, true, false);
  UIAnimations::FadeGOWithChildren(&canvas, 1, 0.3f, 1, true, false);
  // At 0.9 seconds the delay of 1 second still holds. At 1.1 the fade of 0.3 seconds is about a
  // third done, and at 1.4 it is over.
  Wait(0.9);
  EXPECT_EQ(Alphas(), Vec3(0));
  Wait(0.2);
  EXPECT_THAT(label.alpha(), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.9f)));
  Wait(0.3);
  EXPECT_EQ(Alphas(), Vec3(1));
}

TEST_F(FadeWithChildren, WithoutATargetItOnlyComplains) {
  UIAnimations::FadeGOWithChildren(nullptr, 0, 0, 0, true, false, "Nobody");
  EXPECT_THAT(log.errors, testing::ElementsAre("FadeGOWithChildren has no valid parent GO!"));
}

}  // namespace
}  // namespace resonel
