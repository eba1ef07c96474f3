/*
 * Counts presses that follow one another quickly and toggles a panel once enough have come. A
 * counted press restarts a countdown that the late frame step runs down, and the count is cleared
 * after it has expired.
 */
#include "devtools/button_cheat_script.h"

#include "engine/physics/collider_2d.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"

namespace resonel {
namespace {

// The press that finds the counter beyond this completes the gesture.
constexpr int kPressCount = 3;
constexpr float kLongestPause = 0.6f;

}  // namespace

void ButtonCheatScript::ActivateClickCounter() {
  // The first four presses raise the count from 0 to 4; the fifth finds 4, which is beyond 3, and
  // toggles.
  if (activate > kPressCount) {
    Click();
    // A timer below zero makes the next late frame clear the count, so a new gesture starts from
    // nothing.
    timerActivateReset = kTimerStopped;
  } else {
    ++activate;
    timerActivateReset = kLongestPause;
  }
}

void ButtonCheatScript::Click() {
  pannelCheatButtons->SetActive(!pannelCheatButtons->active());
  Tint(pannelCheatButtons->active() ? Color{0.5f, 0.5f, 0.5f} : kClear);
}

void ButtonCheatScript::ClosePlanel() {
  pannelCheatButtons->SetActive(false);
  Tint(kBlack.WithAlpha(0.1f));
}

void ButtonCheatScript::OnCreate() {
  if (auto* collider = object().Get<physics::Collider2D>())
    collider->pressed.Add(*this, &ButtonCheatScript::Click);
}

void ButtonCheatScript::OnLateFrame() {
  if (timerActivateReset >= 0) {
    timerActivateReset -= Time::Step();
  } else {
    activate = 0;
  }
}

void ButtonCheatScript::Tint(Color color) {
  if (auto* image = object().Get<ui::Image>()) image->SetColor(color);
}

}  // namespace resonel
