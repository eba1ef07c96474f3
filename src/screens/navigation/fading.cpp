#include "screens/navigation/fading.h"

#include "engine/render/gui.h"
#include "engine/scene/engine.h"

namespace resonel {
namespace {

// A fade that has come this near to its end is over.
constexpr float kNearEnough = 0.001f;
// A scene's first picture is slow to make. Counted in full, that time would use up the fade that reveals it.
constexpr float kLongestStepIn = 1 / 20.f;

}  // namespace

float Fading::StartFade(int direction) {
  StartFade(direction, 1 / fadeSpeed);
  return seconds_;
}

void Fading::StartFade(int direction, float seconds) {
  fadeDirection = direction;
  seconds_ = seconds;
  setFadeNormal = true;
}

void Fading::OnEnable() {
  Engine::Current().scenes().loaded.Add(*this, [this](const std::string&) { StartFade(kIn); });
}

void Fading::OnDisable() { Engine::Current().scenes().loaded.Remove(*this); }

// A scene that is left again in its very first frame stays covered.
void Fading::OnFirstFrame() {
  if (!setFadeNormal) StartFade(kIn);
}

void Fading::OnGui() {
  // The first frame is the bare cover, which fills a new window at once.
  if (setFadeNormal && Time::Frame() > 1) Advance();
  if (alpha == 0) return;
  render::gui::DrawTexture(render::gui::WholeScreen(), fadeTexture, kWhite.WithAlpha(alpha), drawDepth);
}

void Fading::Advance() {
  const float goal = fadeDirection == kOut ? 1 : 0;
  const float elapsed =
      fadeDirection == kIn ? std::min(Time::UnscaledStep(), kLongestStepIn) : Time::UnscaledStep();
  const float step = seconds_ > 0 ? elapsed / seconds_ : 1;
  if (std::abs(goal - alpha) - step > kNearEnough) {
    alpha += fadeDirection * step;
    return;
  }
  alpha = goal;
  setFadeNormal = false;
}

}  // namespace resonel
