#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"

namespace resonel {

// Carries the parameters and states of the animator on its object across being switched off.
class PreserveAnimatorOnDisable final : public Component {
 public:
  struct AnimParam {
    enum class Type { Float, Int, Bool, Trigger };  // in the order of Animator::Value

    Type type;
    std::string paramName;
    std::optional<animation::Animator::Value> data;  // a trigger keeps none

    const std::optional<animation::Animator::Value>& getData() const { return data; }
  };

  // Call it before the object is switched off.
  void OnAnimDisable();

 private:
  void OnCreate() override;
  void OnEnable() override;

  Ref<animation::Animator> anim;
  std::vector<AnimParam> parms;
  std::vector<std::string> anumatorStateInfoList;  // each layer's state
};

}  // namespace resonel
