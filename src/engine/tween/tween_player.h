#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/event.h"
#include "engine/tween/easing.h"

namespace resonel {
namespace detail {

struct TweenRun {
  bool Over() const { return stopped || !owner.Alive(); }
  void Advance(float step);

  Lifetime owner;
  std::function<void(float)> apply;
  float seconds = 0;
  float delay = 0;
  double elapsed = 0;
  Easing easing = Easing::OutQuad;
  bool held = false;  // by a sequence that is not playing yet
  bool stopped = false;
  Event<> completed;
};

}  // namespace detail

// The engine's side of tweens: it keeps the running ones and moves them on once a frame.
class TweenPlayer {
 public:
  void Add(std::shared_ptr<detail::TweenRun> run) { runs_.push_back(std::move(run)); }
  void Advance(float step);
  void Clear() { runs_.clear(); }

 private:
  std::vector<std::shared_ptr<detail::TweenRun>> runs_;
};

}  // namespace resonel
