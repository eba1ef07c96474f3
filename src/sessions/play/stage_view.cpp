/*
 * Eases settled_ towards 0 while the subject is to be raised and towards 1 otherwise, then derives
 * the camera's place and the scenery's alpha from that one value.
 */
#include "sessions/play/stage_view.h"

#include <algorithm>

#include "engine/render/world/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "engine/ui/group.h"

namespace resonel {

void StageView::OnLateFrame() {
  const bool raised = panels.empty() || std::ranges::any_of(panels, [](const Ref<Object>& it) {
                        return it->ActiveInHierarchy();
                      });
  settled_ =
      std::clamp(settled_ + Time::UnscaledStep() / (raised ? -raise_seconds : settle_seconds), 0.f, 1.f);
  PlaceCamera();
  // It comes last and goes first, so that it is never seen behind a panel.
  if (scenery) scenery->SetAlpha(glm::smoothstep(0.6f, 1.f, settled_));
}

void StageView::PlaceCamera() {
  const Display& screen = Engine::Current().display();
  const Rect safe = screen.SafeArea();
  if (safe.Empty()) return;

  // On a safe area of 1000 by 2400 with narrowest 0.5, this is 2000, so the camera stands 2400 /
  // 2000 = 1.2 times as far away.
  const float picture_height = std::min(safe.height, safe.width / narrowest);  // pixels
  const float away = distance * screen.size.y / picture_height;
  const float half_angle = glm::radians(object().Get<render::Camera>()->field_of_view()) / 2;
  const float height = Lerp(raised_height, settled_height, glm::smoothstep(0.f, 1.f, settled_));
  // From -1 at the screen's lower edge to 1 at its upper; three quarters of the way up gives 0.5.
  const float above_centre = 2 * (safe.y + height * safe.height) / screen.size.y - 1;  // in half screens
  object().SetPosition(subject -
                       object().rotation() * Vec3(0, above_centre * std::tan(half_angle), 1) * away);
}

}  // namespace resonel
