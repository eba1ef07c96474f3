#include "engine/ui/scroll_bar.h"

#include "engine/ui/box.h"

namespace resonel::ui {

void ScrollBar::Show(int axis, float position, float share) {
  if (!handle) return;
  position = std::clamp(position, 0.f, 1.f);
  if (steps > 1) position = std::round(position * (steps - 1)) / (steps - 1);
  handle->object().SetActive(share < 1);

  // The length goes into the size and not into the anchors, so that scrolling never calls for a new layout.
  const Vec2 along(axis == 0, axis == 1);
  const Vec2 size = along * share * BoxOf(object()).Size();
  handle->SetAnchors(along * position, along * position + (1.f - along));
  handle->SetSizeDelta(size);
  handle->SetAnchoredPosition(size * (handle->pivot() - position));
}

}  // namespace resonel::ui
