#pragma once

#include "engine/animation/animator.h"

namespace resonel {

// Starts and stops the picture of a moving device.
class DeviceMoveScript final : public Component {
 public:
  Ref<animation::Animator> animator;
  bool StartActive = false;

  void Move() { animator->SetTrigger("trgMoveX"); }
  void Stop() { animator->SetTrigger("trgStop"); }

 private:
  void OnFirstFrame() override {
    if (StartActive) Move();
  }
};

}  // namespace resonel
