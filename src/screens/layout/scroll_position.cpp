/*
 * Places the list's content directly, without a glide, from the sizes of content and view after a
 * fresh layout. ScrollTo initializes on demand, so it may come before enabling.
 */
#include "screens/layout/scroll_position.h"

#include "engine/scene/object.h"
#include "engine/ui/box.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_area.h"

namespace resonel {
namespace {

// Compared with a squared distance, so moves under about 0.00001 units are dropped.
constexpr float kSamePlaceSquared = 9.99999944E-11f;

}  // namespace

void ScrollPosition::Initialize() {
  if (std::exchange(_initialized, true)) return;
  _scrollRect = object().Get<ui::ScrollArea>();
  _contentRectTransform = _scrollRect->content;
  _viewRectTransform = _scrollRect->Viewport();
}

void ScrollPosition::ScrollTo(int index, bool /*immediate*/) {
  Initialize();
  ui::LayOutNow();
  const Rect content = _contentRectTransform->LocalRect(), view = _viewRectTransform->LocalRect();
  const size_t entries = _contentRectTransform->object().ChildCount();
  if (content.height <= view.height || entries == 0) return;

  // Runs from -0.5 to 0.5. Of five entries, index 1 gives -0.25; a content of 1000 in a view of
  // 200 then lies 200 units off the centred place.
  const float from_middle = (entries > 1 ? static_cast<float>(index) / (entries - 1) : 0) - 0.5f;
  const Vec2 wanted = view.Center() - content.Center() + (content.Size() - view.Size()) * from_middle;
  const int axis = static_cast<int>(direction);
  Vec2 position = _contentRectTransform->LocalPosition();
  const float way = wanted[axis] - std::exchange(position[axis], wanted[axis]);
  if (way * way >= kSamePlaceSquared) _contentRectTransform->SetLocalPosition(position);
}

}  // namespace resonel
