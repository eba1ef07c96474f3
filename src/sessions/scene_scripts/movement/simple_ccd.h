#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"

namespace resonel {

// Bends a chain of bones in the xy plane until its end reaches for the target (cyclic coordinate descent).
// The chain runs from this object down to `endTransform`.
class SimpleCCD final : public Component {
 public:
  // The angles, in degrees from 0 to 360, that a bone may have against its parent.
  struct Node {
    Ref<Object> Transform;
    float min = 0, max = 0;
  };

  int iterations = 5;
  float damping = 1;  // from 0.01 to 1
  Ref<Object> target;
  Ref<Object> endTransform;
  std::vector<Node> angleLimits;

  // Call it after editing the settings of a running chain.
  void ApplySettings();

 private:
  void OnFirstFrame() override { ApplySettings(); }
  void OnLateFrame() override;

  void Turn(Object& bone) const;

  std::map<const Object*, Node> nodeCache;
};

}  // namespace resonel
