#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace resonel {

namespace ui {
class Group;
}

// On the stage's camera. Keeps the subject whole on narrow screens and clear of a notch, and lets it sink to
// the middle of the picture while no panel needs the room. Only the camera moves.
class StageView final : public Component {
 public:
  Vec3 subject{};
  // From the subject, when the safe area is the whole screen and no narrower than `narrowest`.
  float distance = 1;
  float narrowest = 0;  // width over height
  // Where the subject shows, as fractions of the safe area's height from its lower edge.
  float raised_height = 0.5f, settled_height = 0.5f;
  float raise_seconds = 1, settle_seconds = 1;

  // The subject is raised while any of these is shown, and for ever if there are none.
  std::vector<Ref<Object>> panels;
  // Optional: it appears as the subject settles.
  Ref<ui::Group> scenery;

  // Done in every frame.
  void PlaceCamera();

 private:
  void OnLateFrame() override;

  float settled_ = 0;  // from 0 to 1
};

}  // namespace resonel
