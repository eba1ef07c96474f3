/*
 * Clicks a button that carries one of two helpers and checks when it still reacts. The continue
 * helper locks with a short delay, so the button is read right after a click and again 0.3 seconds
 * later; the close helper lets one click through each time the button is shown.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "screens/navigation/button_close.h"
#include "screens/navigation/button_continue.h"
#include "support/canvas_test.h"

namespace resonel {
namespace {

constexpr Rect kButton{0, 0, 100, 100};

class NavigationButtons : public CanvasTest {
 protected:
  ButtonContinue& AddContinue() {
    ButtonContinue& lock = button.object().Add<ButtonContinue>();
    lock._image = button.object().Add<ui::Image>();
    lock._colorOff = kBlack;
    return lock;
  }

  ui::Button& button = At(canvas, kButton).Add<ui::Button>();
};

TEST_F(NavigationButtons, ContinueLocksAfterAPressAndTheLastWordCounts) {
  ButtonContinue& lock = AddContinue();
  Wait(0.3);
  EXPECT_EQ(lock._image->color(), kWhite);

  Click(kButton.Center());
  EXPECT_TRUE(button.interactable());
  Wait(0.3);
  EXPECT_FALSE(button.interactable());
  EXPECT_EQ(lock._image->color(), kBlack);

  lock.SeInteractable(false);
  lock.SeInteractable(true);
  Wait(0.3);
  EXPECT_TRUE(button.interactable());
}

TEST_F(NavigationButtons, ContinueObeysAnOwnerThatStartedBeforeIt) {
  // Called before the component has had a frame: its own start must not undo the lock.
  AddContinue().SeInteractable(false);
  Wait(0.3);
  EXPECT_FALSE(button.interactable());
}

TEST_F(NavigationButtons, CloseWorksOnceEachTimeItIsShown) {
  ButtonClose& close = button.object().Add<ButtonClose>();
  int clicks = 0;
  button.clicked.Add(log, [&] { ++clicks; });
  Click(kButton.Center());
  Click(kButton.Center());
  button.object().SetActive(false);
  button.object().SetActive(true);
  Click(kButton.Center());
  EXPECT_EQ(clicks, 2);

  close.icon = button.object().Add<ui::Image>();
  close.imageX = render::Sprite::Solid(kWhite);
  close.SetImageX();
  // No arrow sprite has been set, so this call leaves imageX in place.
  close.SetImageArrow();
  EXPECT_EQ(close.icon->sprite(), close.imageX);
}

}  // namespace
}  // namespace resonel
