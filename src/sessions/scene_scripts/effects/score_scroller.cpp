/*
 * Records the label's place and colour in the first frame, then derives both from the elapsed time
 * until the object is destroyed. The object needs both a box and a label.
 */
#include "sessions/scene_scripts/effects/score_scroller.h"

#include <cmath>
#include <numbers>

#include "engine/scene/time.h"
#include "engine/ui/box.h"
#include "engine/ui/label.h"

namespace resonel {

void ScoreScroller::OnFirstFrame() {
  rt = ui::BoxOf(object());
  text = object().Get<ui::Label>();
  startPos = rt->anchored_position();
  endPos = startPos + Vec2(0, moveDistance);
  fadeColorFrom = text->color();
  fadeColorTo = fadeColorFrom.WithAlpha(0);
}

void ScoreScroller::OnFrame() {
  currentLerpTime += Time::Step();
  if (currentLerpTime > lerpTime) {
    currentLerpTime = lerpTime;
    object().Destroy();
  }
  const float share = currentLerpTime < lerpTime ? currentLerpTime / lerpTime : 1;
  rt->SetAnchoredPosition(Lerp(startPos, endPos, share));
  // The cosine makes the fade start slowly: halfway through the rise, only about 0.29 of the alpha
  // is gone.
  text->SetColor(Lerp(fadeColorFrom, fadeColorTo, 1 - std::cos(share * std::numbers::pi / 2)));
}

}  // namespace resonel
