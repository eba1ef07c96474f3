#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/tween/easing.h"

namespace resonel {

namespace detail {
struct TweenRun;
}

// A change spread over scaled time. It starts by itself, first moves in the frame's next tween step, and ends
// early with its owner. Tweens step in the order they were made, so of two on one value the later one wins.
// This class is a handle; dropping it leaves the tween running.
//
//   Tween::To(fade, &Fade::alpha, &Fade::SetAlpha, 0.f, 0.5f).After(1).Then(*this, [this] { Hide(); });
class Tween {
 public:
  Tween() = default;

  // Calls `apply` with the eased progress, the last time with exactly 1.
  static Tween Progress(const Trackable& owner, float seconds, std::function<void(float)> apply);

  // Moves a property of `owner` to `target`, from the value it has when the delay is over. `get` and `set`
  // are member functions, or callables that take the owner first.
  template <typename Owner, typename Get, typename Set>
  static Tween To(Owner& owner, Get get, Set set,
                  std::remove_cvref_t<std::invoke_result_t<Get, Owner&>> target, float seconds) {
    return Progress(owner, seconds,
                    [&owner, get, set, target, from = target, begun = false](float t) mutable {
                      if (!std::exchange(begun, true)) from = std::invoke(get, owner);
                      std::invoke(set, owner, t == 1 ? target : Lerp(from, target, t));
                    });
  }

  // Calls `action` in the next tween step, or after a delay.
  static Tween Call(const Trackable& owner, std::function<void()> action);

  Tween After(float delay_seconds) const;
  Tween With(Easing easing) const;  // OutQuad unless set
  // Runs after the last step, unless the tween was stopped or `listener` is gone.
  Tween Then(const Trackable& listener, std::function<void()> completion) const;

  bool Running() const;
  void Stop() const;

 private:
  friend class Sequence;
  std::weak_ptr<detail::TweenRun> run_;
};

// Tweens laid out on one time line, which stands still until Play.
class Sequence {
 public:
  // Holds `tween` back until `seconds` after Play.
  Sequence& At(float seconds, const Tween& tween);

  void Play();

 private:
  std::vector<Tween> tweens_;
};

}  // namespace resonel
