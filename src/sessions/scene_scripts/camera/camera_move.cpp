/*
 * Eases the object's x towards a remembered player position, which is refreshed only when the
 * timer has reached moveTimeRate.
 */
#include "sessions/scene_scripts/camera/camera_move.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace resonel {

void CameraMove::OnFirstFrame() { transformCamera = object(); }

void CameraMove::OnFrame() {
  if (timerMove < moveTimeRate) {
    timerMove += Time::Step();
  } else {
    timerMove = 0;
    if (Player) lastPlayerPosition = Player->WorldPosition();
  }

  // Zero would divide, so it means an instant jump; a step of 0.1 s against a smooth of 0.5 closes
  // a fifth of the gap.
  const float share = smooth == 0 ? 1 : std::clamp(Time::Step() / smooth, 0.f, 1.f);
  Vec3 position = transformCamera->WorldPosition();
  position.x = Lerp(position.x, lastPlayerPosition.x, share);
  transformCamera->SetWorldPosition(position);
}

}  // namespace resonel
