/*
 * Steps the runs in the order they were added, then drops those that are over.
 */
#include "engine/tween/tween_player.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace resonel {

void detail::TweenRun::Advance(float step) {
  elapsed += step;
  const double moving = elapsed - delay;
  if (moving + Time::kTolerance < 0) return;

  const bool last = moving + Time::kTolerance >= seconds;
  // A length of 0 always counts as last, so nothing is divided by zero.
  apply(last ? 1 : Ease(easing, static_cast<float>(moving / seconds)));
  // Marked stopped first, so completions already find the tween over. A Stop made inside `apply`
  // prevents them.
  if (last && !std::exchange(stopped, true)) completed.Raise();
}

void TweenPlayer::Advance(float step) {
  // By index: a completion may start tweens, which then begin with the next frame.
  for (size_t i = 0, count = runs_.size(); i < count; ++i) {
    detail::TweenRun& run = *runs_[i];
    if (run.Over() || run.held) continue;
    try {
      run.Advance(step);
    } catch (...) {
      run.stopped = true;
      Log::Exception(std::current_exception());
    }
  }
  std::erase_if(runs_, [](const auto& run) { return run->Over(); });
}

}  // namespace resonel
