/*
 * Creates tween runs and changes them through weak handles. TweenPlayer shares ownership of each
 * run, so a handle does nothing once its run is gone.
 */
#include "engine/tween/tween.h"

#include "engine/scene/engine.h"
#include "engine/tween/tween_player.h"

namespace resonel {

Tween Tween::Progress(const Trackable& owner, float seconds, std::function<void(float)> apply) {
  const auto run = std::make_shared<detail::TweenRun>();
  run->owner = owner.lifetime();
  run->apply = std::move(apply);
  run->seconds = seconds;
  Service<TweenPlayer>().Add(run);

  Tween tween;
  tween.run_ = run;
  return tween;
}

Tween Tween::Call(const Trackable& owner, std::function<void()> action) {
  // Zero seconds make the first step also the last, so the action is called once.
  return Progress(owner, 0, [action = std::move(action)](float) { action(); });
}

Tween Tween::After(float delay_seconds) const {
  // Delays add up: After(1).After(2) waits three seconds.
  if (const auto run = run_.lock()) run->delay += delay_seconds;
  return *this;
}

Tween Tween::With(Easing easing) const {
  if (const auto run = run_.lock()) run->easing = easing;
  return *this;
}

Tween Tween::Then(const Trackable& listener, std::function<void()> completion) const {
  if (const auto run = run_.lock(); run && completion) run->completed.Add(listener, std::move(completion));
  return *this;
}

bool Tween::Running() const {
  const auto run = run_.lock();
  return run && !run->Over();
}

void Tween::Stop() const {
  if (const auto run = run_.lock()) run->stopped = true;
}

Sequence& Sequence::At(float seconds, const Tween& tween) {
  // Adds to the tween's own delay, so one made with After(1) and placed at 2 starts three seconds
  // after Play.
  const auto run = tween.After(seconds).run_.lock();
  if (!run) return *this;
  run->held = true;
  tweens_.push_back(tween);
  return *this;
}

void Sequence::Play() {
  // A held run gathers no time, so all delays count from here.
  for (const Tween& tween : tweens_) {
    if (const auto run = tween.run_.lock()) run->held = false;
  }
}

}  // namespace resonel
